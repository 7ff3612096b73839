/*
 * Shows file and folder choosers through GTK 3, translating between UTF-16 requests and local file
 * names. Both dialog methods convert the title, make sure GTK has started, set up an FChooser, run
 * it and convert the chosen names back. A failed conversion yields an empty optional: for a title,
 * a filter text or a chosen path that fails the dialog, while a starting folder or name is merely
 * dropped. GTK has to be started before an FChooser is built, and the chooser has to live until
 * its selection and filter have been read.
 */
#include "GtkWindowsDialogHost.h"

#include "FileDialogRecord.h"
#include "GtkFilterPatterns.h"
#include "WideText.h"

#include <gtk/gtk.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace UE::WindowsDialogs
{
	namespace
	{
		// gtk_init would end the process when no display can be opened, so GTK is
		// started with gtk_init_check on first use, and again on later dialogs
		// until a display is there.
		bool EnsureGtk()
		{
			static bool bStarted = false;
			if (!bStarted)
			{
				bStarted = gtk_init_check(nullptr, nullptr) != FALSE;
			}
			return bStarted;
		}

		// Owns one GLib allocation and frees it on every way out of the scope, early returns
		// included. A null pointer, GLib's sign of a failed conversion, is skipped.
		template<typename T, void (*Free)(T*)>
		struct TGlibPtr
		{
			T* Pointer = nullptr;
			~TGlibPtr()
			{
				if (Pointer != nullptr)
				{
					Free(Pointer);
				}
			}
		};

		void FreeChars(gchar* Text)
		{
			g_free(Text);
		}

		std::optional<std::string> ToUtf8(std::u16string_view Text)
		{
			std::string Utf8;
			if (!Utf16ToUtf8(Text, Utf8))
			{
				return std::nullopt;
			}
			return Utf8;
		}

		// Windows paths reach the file system of this machine with "/" separators,
		// in the file-name encoding GLib uses for it.
		std::optional<std::string> ToLocalPath(std::u16string_view WindowsPath)
		{
			std::u16string Path(WindowsPath);
			for (char16_t& Unit : Path)
			{
				if (Unit == u'\\')
				{
					Unit = u'/';
				}
			}
			const std::optional<std::string> Utf8 = ToUtf8(Path);
			if (!Utf8)
			{
				return std::nullopt;
			}
			TGlibPtr<gchar, FreeChars> Local{g_filename_from_utf8(Utf8->c_str(), static_cast<gssize>(Utf8->size()), nullptr, nullptr, nullptr)};
			if (Local.Pointer == nullptr)
			{
				return std::nullopt;
			}
			return std::string(Local.Pointer);
		}

		// Undoes the encoding step of ToLocalPath but leaves the separators alone, so a picked
		// file reaches the caller as "/tmp/a.png", with no backslashes.
		std::optional<std::u16string> FromLocalPath(const gchar* LocalPath)
		{
			TGlibPtr<gchar, FreeChars> Utf8{g_filename_to_utf8(LocalPath, -1, nullptr, nullptr, nullptr)};
			std::u16string Path;
			if (Utf8.Pointer == nullptr || !Utf8ToUtf16(Utf8.Pointer, Path))
			{
				return std::nullopt;
			}
			return Path;
		}

		// Name must not be empty, because its first character is read; PresetName returns early on
		// an empty default name. "/tmp" and "a.png" give "/tmp/a.png", "/" and "a.png" give
		// "/a.png", and an absolute name ignores the folder.
		std::string JoinLocalPath(const std::string& Folder, const std::string& Name)
		{
			if (Folder.empty() || Name.front() == '/')
			{
				return Name;
			}
			return Folder.back() == '/' ? Folder + Name : Folder + "/" + Name;
		}

		void DrainEvents()
		{
			while (gtk_events_pending())
			{
				// FALSE keeps the call from blocking, so the loop ends as soon as nothing is
				// pending.
				gtk_main_iteration_do(FALSE);
			}
		}

		// Holds the one reference to a native chooser for the length of a dialog. Copying is
		// deleted because a second destructor would drop that reference again.
		class FChooser
		{
		public:
			FChooser(const std::string& Title, GtkFileChooserAction Action)
				: Native(gtk_file_chooser_native_new(Title.c_str(), nullptr, Action, nullptr, nullptr))
			{
				gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(Native), TRUE);
				// The answers are read back as file names, not URIs, so the choice is limited to
				// local files.
				gtk_file_chooser_set_local_only(Get(), TRUE);
			}

			~FChooser()
			{
				g_object_unref(Native);
				// Lets the dialog's window go away before the caller goes on.
				DrainEvents();
			}

			FChooser(const FChooser&) = delete;
			FChooser& operator=(const FChooser&) = delete;

			GtkFileChooser* Get() const { return GTK_FILE_CHOOSER(Native); }

			// Blocks in a nested main loop until the user answers. Closing the window is not an
			// accept response, so it counts the same as Cancel.
			bool Run() const
			{
				return gtk_native_dialog_run(GTK_NATIVE_DIALOG(Native)) == GTK_RESPONSE_ACCEPT;
			}

		private:
			GtkFileChooserNative* Native;
		};

		std::vector<std::string> GetChosenLocalPaths(GtkFileChooser* Chooser)
		{
			std::vector<std::string> Paths;
			GSList* Names = gtk_file_chooser_get_filenames(Chooser);
			for (GSList* Node = Names; Node != nullptr; Node = Node->next)
			{
				Paths.emplace_back(static_cast<const gchar*>(Node->data));
			}
			// GTK hands over both the list and its strings; the names have been copied by now, so
			// both are freed together.
			g_slist_free_full(Names, g_free);
			return Paths;
		}

		class FGtkDialogHost final : public IWindowsDialogHost
		{
		public:
			// Returns false for a cancelled dialog and for a failure alike. OutChoice is written
			// only after every chosen path has been converted, so a false return leaves it
			// untouched.
			bool ShowFileDialog(EWindowsFileDialogMode Mode, const OPENFILENAMEW& Record, FWindowsFileDialogChoice& OutChoice) override
			{
				const bool bSave = Mode == EWindowsFileDialogMode::Save;
				const std::optional<std::string> Title = ToUtf8(Record.lpstrTitle != nullptr ? Record.lpstrTitle : (bSave ? u"Save As" : u"Open"));
				if (!Title || !EnsureGtk())
				{
					return false;
				}

				FChooser Chooser(*Title, bSave ? GTK_FILE_CHOOSER_ACTION_SAVE : GTK_FILE_CHOOSER_ACTION_OPEN);
				gtk_file_chooser_set_select_multiple(Chooser.Get(), !bSave && (Record.Flags & OFN_ALLOWMULTISELECT) != 0);
				gtk_file_chooser_set_do_overwrite_confirmation(Chooser.Get(), bSave && (Record.Flags & OFN_OVERWRITEPROMPT) != 0);

				// Borrowed pointers in the order of the record: the chooser owns each filter once
				// it is added. Position 0 here is filter index 1 in the record.
				std::vector<GtkFileFilter*> Filters;
				for (const FFilterPair& Pair : ReadFilterPairs(Record))
				{
					const std::optional<std::string> Description = ToUtf8(Pair.Description);
					const std::optional<std::string> Pattern = ToUtf8(Pair.Pattern);
					if (!Description || !Pattern)
					{
						return false;
					}
					GtkFileFilter* Filter = gtk_file_filter_new();
					gtk_file_filter_set_name(Filter, Description->c_str());
					for (const std::string& Glob : ToGtkPatterns(*Pattern))
					{
						gtk_file_filter_add_pattern(Filter, Glob.c_str());
					}
					gtk_file_chooser_add_filter(Chooser.Get(), Filter);
					Filters.push_back(Filter);
				}
				// With two filters, index 2 selects Filters[1], while 0 or 3 makes no selection
				// here.
				if (Record.nFilterIndex >= 1 && Record.nFilterIndex <= Filters.size())
				{
					gtk_file_chooser_set_filter(Chooser.Get(), Filters[Record.nFilterIndex - 1]);
				}

				std::string Folder;
				if (Record.lpstrInitialDir != nullptr && *Record.lpstrInitialDir != 0)
				{
					const std::optional<std::string> LocalFolder = ToLocalPath(Record.lpstrInitialDir);
					if (LocalFolder)
					{
						// Kept as well as passed to GTK, because PresetName joins a relative
						// default name to it.
						Folder = *LocalFolder;
						gtk_file_chooser_set_current_folder(Chooser.Get(), Folder.c_str());
					}
				}
				PresetName(Chooser.Get(), bSave, Folder, ReadInitialFile(Record));

				const bool bMustExist = !bSave && (Record.Flags & OFN_FILEMUSTEXIST) != 0;
				std::vector<std::string> Chosen;
				// With OFN_FILEMUSTEXIST the same chooser runs again until every chosen file
				// exists or the user cancels. AllExist is true for an empty selection, which
				// therefore leaves the loop and is turned into a failure below.
				do
				{
					if (!Chooser.Run())
					{
						return false;
					}
					Chosen = GetChosenLocalPaths(Chooser.Get());
				} while (bMustExist && !AllExist(Chosen));
				if (Chosen.empty())
				{
					return false;
				}

				std::vector<std::u16string> Paths;
				for (const std::string& LocalPath : Chosen)
				{
					std::optional<std::u16string> Path = FromLocalPath(LocalPath.c_str());
					if (!Path)
					{
						return false;
					}
					Paths.push_back(std::move(*Path));
				}
				OutChoice.Paths = std::move(Paths);

				// The selected filter is found by pointer, and the second one is reported as 2.
				// When none matches, FilterIndex keeps the value it came in with.
				GtkFileFilter* Selected = gtk_file_chooser_get_filter(Chooser.Get());
				for (std::size_t Index = 0; Index < Filters.size(); ++Index)
				{
					if (Filters[Index] == Selected)
					{
						OutChoice.FilterIndex = static_cast<DWORD>(Index + 1);
					}
				}
				return true;
			}

			// Unlike ShowFileDialog, this tells a cancelled dialog (ERROR_CANCELLED as an HRESULT)
			// from a failed one (E_FAIL); only S_OK comes with a path. Of the request's options,
			// only FOS_PICKFOLDERS has an effect here.
			FWindowsShellDialogChoice ShowShellDialog(const FWindowsShellDialogRequest& Request) override
			{
				const FWindowsShellDialogChoice Failed{E_FAIL, false, std::nullopt};
				const bool bPickFolders = (Request.Options & FOS_PICKFOLDERS) != 0;
				const std::optional<std::string> Title = ToUtf8(Request.Title ? *Request.Title : (bPickFolders ? u"Select Folder" : u"Open"));
				if (!Title || !EnsureGtk())
				{
					return Failed;
				}

				FChooser Chooser(*Title, bPickFolders ? GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER : GTK_FILE_CHOOSER_ACTION_OPEN);
				if (Request.Folder)
				{
					if (const std::optional<std::string> Folder = ToLocalPath(*Request.Folder))
					{
						gtk_file_chooser_set_current_folder(Chooser.Get(), Folder->c_str());
					}
				}
				if (!Chooser.Run())
				{
					return {HRESULT_FROM_WIN32(ERROR_CANCELLED), false, std::nullopt};
				}
				TGlibPtr<gchar, FreeChars> LocalPath{gtk_file_chooser_get_filename(Chooser.Get())};
				if (LocalPath.Pointer == nullptr)
				{
					return Failed;
				}
				std::optional<std::u16string> Path = FromLocalPath(LocalPath.Pointer);
				if (!Path)
				{
					return Failed;
				}
				return {S_OK, true, std::move(Path)};
			}

		private:
			// The dialog opens on the default name: typed in for a save dialog,
			// selected for an open dialog when that file exists.
			static void PresetName(GtkFileChooser* Chooser, bool bSave, const std::string& Folder, const std::u16string& DefaultName)
			{
				if (DefaultName.empty())
				{
					return;
				}
				const std::optional<std::string> Name = ToLocalPath(DefaultName);
				if (!Name)
				{
					return;
				}
				// A bare save name goes in as UTF-8 display text, which is what
				// gtk_file_chooser_set_current_name takes; gtk_file_chooser_set_filename below
				// needs a path in the file-name encoding instead.
				if (bSave && Name->find('/') == std::string::npos)
				{
					if (const std::optional<std::string> Utf8Name = ToUtf8(DefaultName))
					{
						gtk_file_chooser_set_current_name(Chooser, Utf8Name->c_str());
					}
					return;
				}
				const std::string Path = JoinLocalPath(Folder, *Name);
				// A save path may name a file that does not exist yet, whereas an open dialog
				// ignores a default that is missing or is a folder.
				if (bSave || g_file_test(Path.c_str(), G_FILE_TEST_IS_REGULAR))
				{
					gtk_file_chooser_set_filename(Chooser, Path.c_str());
				}
			}

			static bool AllExist(const std::vector<std::string>& Paths)
			{
				for (const std::string& Path : Paths)
				{
					if (!g_file_test(Path.c_str(), G_FILE_TEST_EXISTS))
					{
						return false;
					}
				}
				return true;
			}
		};
	}

	IWindowsDialogHost& GetGtkDialogHost()
	{
		// Built on the first call and shared by the whole process; it has no fields, so nothing
		// carries over in it from one dialog to the next.
		static FGtkDialogHost Host;
		return Host;
	}
}
