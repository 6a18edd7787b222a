#pragma once

// The installer's messages and captions.
namespace installer_text {

constexpr const char* kApplicationName = "Basketball Hoopsheet";
constexpr const char* kCaption = "Setup Program for Basketball Hoopsheet";
constexpr const char* kErrorCaption = "Error";
constexpr const char* kCannotCreateDestination =
    "An Error Occured in Creating the Destination Directory.";
constexpr const char* kDestinationExists = "Destination Already Exists.  Continue ?";
constexpr const char* kDestinationExistsCaption = "Directory Already Exists";
constexpr const char* kWriteError =
    "An Error Occured In Writing Destination File ...Destination Disk Full ?";
constexpr const char* kCannotCreateMenu = "Cannot create the Corvane Software menu entries.";
constexpr const char* kFinished =
    "Basketball Hoopsheet has been successfully installed and added to the Corvane Software "
    "program group.";
constexpr const char* kFinishedWithoutMenu =
    "Basketball Hoopsheet has been successfully installed.";
constexpr const char* kFinishedCaption = "Setup Complete";
constexpr const char* kIncomplete =
    "The installation of Basketball Hoopsheet is incomplete. These files could not be "
    "installed:";
constexpr const char* kIncompleteCaption = "Setup Incomplete";

}  // namespace installer_text
