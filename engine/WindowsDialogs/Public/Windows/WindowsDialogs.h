#pragma once

// What Windows code gets from windows.h, commdlg.h and shobjidl.h for the file
// dialogs: the common dialogs and the shell's file-open dialog.
#include "Windows/WindowsTypes.h"
#include "Windows/CommonDialogs.h"
#include "Windows/ComBase.h"
#include "Windows/ShellDialogs.h"
