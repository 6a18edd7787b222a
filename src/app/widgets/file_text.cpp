#include "app/widgets/file_text.h"

#include <QLineEdit>
#include <QValidator>

#include "records/text_codec.h"

namespace {

class FileTextValidator : public QValidator {
public:
    FileTextValidator(int maxChars, QObject* parent) : QValidator(parent), maxChars_(maxChars) {}

    void setMaxChars(int maxChars) { maxChars_ = maxChars; }

    State validate(QString& input, int&) const override {
        std::string utf8 = input.toStdString();
        if (!text_codec::fitsCp1252(utf8) || text_codec::characterCount(utf8) > maxChars_) {
            return Invalid;
        }
        return Acceptable;
    }

private:
    int maxChars_;
};

}  // namespace

void limitToFileText(QLineEdit& edit, int maxChars) {
    edit.setMaxLength(maxChars);
    // A field whose limit changes keeps its one validator.
    if (auto* own = dynamic_cast<const FileTextValidator*>(edit.validator())) {
        const_cast<FileTextValidator*>(own)->setMaxChars(maxChars);
    } else {
        edit.setValidator(new FileTextValidator(maxChars, &edit));
    }
}
