#include "desktop/widgets/file_text.h"

#include <QLineEdit>
#include <QValidator>

#include "core/records/text_codec.h"

namespace {

// Names the one validator a field gets here, so a later limit finds it among the field's own.
constexpr const char* kValidatorName = "fileTextValidator";

class FileTextValidator : public QValidator {
public:
    FileTextValidator(int maxChars, QObject* parent) : QValidator(parent), maxChars_(maxChars) {
        setObjectName(kValidatorName);
    }

    void setMaxChars(int maxChars) { maxChars_ = maxChars; }

    State validate(QString& input, int&) const override {
        return text_codec::fitsTextField(input.toStdString(), maxChars_) ? Acceptable : Invalid;
    }

private:
    int maxChars_;
};

}  // namespace

void limitToFileText(QLineEdit& edit, int maxChars) {
    edit.setMaxLength(maxChars);
    // A field whose limit changes keeps its one validator.
    auto* own = dynamic_cast<FileTextValidator*>(
        edit.findChild<QValidator*>(kValidatorName, Qt::FindDirectChildrenOnly));
    if (own && edit.validator() == own) {
        own->setMaxChars(maxChars);
    } else {
        edit.setValidator(new FileTextValidator(maxChars, &edit));
    }
}
