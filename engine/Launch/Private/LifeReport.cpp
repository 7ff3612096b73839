/*
 * Prints the state of a run as plain lines, in two parts. The start report reads the loop's
 * modules, game instance, players and settings, and adds what it finds itself in the reflected
 * packages, the console variables and the SaveGames folder. It belongs between InitGame and
 * ExitGame, because the instance and settings are null outside that span. The end report waits for
 * Exit, when the list of written files is complete.
 */
#include "LifeReport.h"

#include "EngineLoop.h"
#include "Engine/GameInstance.h"
#include "Engine/LocalPlayer.h"
#include "Framework/Application/SlateApplication.h"
#include "Input/CommonAnalogCursor.h"
#include "Input/CommonUIActionRouterBase.h"
#include "GameFramework/GameUserSettings.h"
#include "HAL/FileManager.h"
#include "HAL/IConsoleManager.h"
#include "LaunchOutput.h"
#include "Misc/Paths.h"
#include "ReflectedPackages.h"
#include "UObject/Package.h"

namespace UE::Launch
{
	namespace
	{
		FString JoinOrNone(const TArray<FString>& Items)
		{
			return Items.IsEmpty() ? FString(TEXT("none")) : FString::Join(Items, TEXT(", "));
		}

		// Counts other than 1, zero included, take the plural: "0 classes", "1 class".
		FString Plural(int32 Count, const TCHAR* Singular, const TCHAR* PluralForm)
		{
			return FString::Printf(TEXT("%d %s"), Count, Count == 1 ? Singular : PluralForm);
		}

		const TCHAR* WindowModeName(EWindowMode::Type Mode)
		{
			switch (Mode)
			{
				case EWindowMode::Fullscreen:
					return TEXT("Fullscreen");
				case EWindowMode::WindowedFullscreen:
					return TEXT("WindowedFullscreen");
				// Any mode other than the two above prints as Windowed.
				default:
					return TEXT("Windowed");
			}
		}

		void PrintModules(const FEngineLoop& EngineLoop)
		{
			TArray<FString> Modules;
			for (const FLoadedProjectModule& Module : EngineLoop.GetLoadedModules())
			{
				Modules.Add(FString::Printf(TEXT("%s (%s)"), *Module.Name, ELoadingPhase::ToString(Module.LoadingPhase)));
			}
			PrintLine(FString(TEXT("modules loaded: ")) + JoinOrNone(Modules));
		}

		void PrintTypeCounts()
		{
			PrintLine(TEXT("reflected types:"));
			// One indented line per package, in the form "Name: 1 class, 0 structures, 2
			// enumerations".
			for (const FReflectedPackage& Package : CollectReflectedPackages())
			{
				PrintLine(FString::Printf(TEXT("  %s: %s, %s, %s"), *Package.Package->GetName(),
				                          *Plural(Package.Classes.Num(), TEXT("class"), TEXT("classes")),
				                          *Plural(Package.Structs.Num(), TEXT("structure"), TEXT("structures")),
				                          *Plural(Package.Enums.Num(), TEXT("enumeration"), TEXT("enumerations"))));
			}
		}

		void PrintStart(const FEngineLoop& EngineLoop)
		{
			FString Line = TEXT("game instance: ");
			if (UGameInstance* GameInstance = EngineLoop.GetGameInstance())
			{
				Line += GameInstance->GetClass()->GetPathName();
				Line += TEXT(", started");
			}
			else
			{
				Line += TEXT("none");
			}
			PrintLine(Line);

			const TOptional<bool> bFirstStart = EngineLoop.WasFirstStart();
			// Tests IsSet first, because GetValue needs a set value. Unset, true and false each
			// get their own text.
			const TCHAR* Start = !bFirstStart.IsSet() ? TEXT("unknown (the user settings keep no first-start flag)") : bFirstStart.GetValue() ? TEXT("first start") : TEXT("later start");
			PrintLine(FString(TEXT("start: ")) + Start);
		}

		// Each local player with its action router and whether Slate ticks the router's analog cursor every frame.
		void PrintPlayers(const FEngineLoop& EngineLoop)
		{
			TArray<FString> Players;
			if (const UGameInstance* GameInstance = EngineLoop.GetGameInstance())
			{
				for (const ULocalPlayer* Player : GameInstance->GetLocalPlayers())
				{
					const UCommonUIActionRouterBase* Router = UCommonUIActionRouterBase::Get(Player);
					// A player without a router still gets an entry, so the count printed below
					// includes it.
					if (!Router)
					{
						Players.Add(TEXT("no action router"));
						continue;
					}
					const TSharedPtr<FCommonAnalogCursor>& Cursor = Router->GetAnalogCursor();
					// Slate's application is asked for only once it is known to exist, as Get
					// requires one. The cursor counts as ticked when it is registered as an input
					// preprocessor, so a cursor that exists but is not registered also prints as
					// "none".
					const bool bTicked = Cursor.IsValid() && FSlateApplication::IsInitialized() && FSlateApplication::Get().FindInputPreProcessor(Cursor) != INDEX_NONE;
					Players.Add(FString::Printf(TEXT("action router %s, analog cursor %s"), *Router->GetClass()->GetPathName(), bTicked ? TEXT("ticked by Slate") : TEXT("none")));
				}
			}
			// Entries are split by semicolons because an entry can contain a comma itself. With no
			// players the line is just "local players: 0".
			PrintLine(FString::Printf(TEXT("local players: %d"), Players.Num()) + (Players.IsEmpty() ? FString() : TEXT(" (") + FString::Join(Players, TEXT("; ")) + TEXT(")")));
		}

		void PrintSettings(const FEngineLoop& EngineLoop)
		{
			TArray<FString> Parts;
			if (UGameUserSettings* Settings = EngineLoop.GetUserSettings())
			{
				const FIntPoint Resolution = Settings->GetScreenResolution();
				Parts.Add(Settings->GetClass()->GetPathName());
				Parts.Add(FString(TEXT("window mode ")) + WindowModeName(Settings->GetFullscreenMode()));
				Parts.Add(FString::Printf(TEXT("resolution %dx%d"), Resolution.X, Resolution.Y));
				Parts.Add(FString(TEXT("vertical sync ")) + (Settings->IsVSyncEnabled() ? TEXT("on") : TEXT("off")));
			}
			else
			{
				Parts.Add(TEXT("no user settings"));
			}
			// Read from the console variable, not the settings object, so it is printed even
			// without user settings. "unset" means that no such variable was found.
			const IConsoleVariable* MaxFPS = IConsoleManager::Get().FindConsoleVariable(TEXT("t.MaxFPS"));
			Parts.Add(FString(TEXT("t.MaxFPS ")) + (MaxFPS ? MaxFPS->GetString() : FString(TEXT("unset"))));
			PrintLine(FString(TEXT("settings: ")) + FString::Join(Parts, TEXT(", ")));
		}

		void PrintSaveSlots()
		{
			// Slot files are "<slot>.sav" in the saved folder's SaveGames, where the engine's save games write them.
			TArray<FString> Files;
			IFileManager::Get().FindFiles(Files, *FPaths::Combine(FPaths::ProjectSavedDir(), TEXT("SaveGames")), TEXT("sav"));
			TArray<FString> Slots;
			for (const FString& File : Files)
			{
				// "Slot1.sav" becomes "Slot1".
				Slots.Add(FPaths::GetBaseFilename(File));
			}
			// Sorted, so the line does not depend on the order in which the files were found.
			Slots.Sort();
			PrintLine(FString(TEXT("save slots: ")) + JoinOrNone(Slots));
		}
	}

	void PrintStartReport(FEngineLoop& EngineLoop)
	{
		PrintModules(EngineLoop);
		PrintTypeCounts();
		PrintStart(EngineLoop);
		PrintPlayers(EngineLoop);
		PrintSettings(EngineLoop);
		PrintSaveSlots();
	}

	void PrintEndReport(const FEngineLoop& EngineLoop)
	{
		PrintLine(FString::Printf(TEXT("frames: %d"), EngineLoop.GetFramesTicked()));
		TArray<FString> Written;
		for (const FString& File : EngineLoop.GetUserFilesWritten())
		{
			// The paths come relative to the saved folder; the prefix is fixed text that shows the
			// reader where they belong.
			Written.Add(FString(TEXT("Saved/")) + File);
		}
		PrintLine(FString(TEXT("user files written: ")) + JoinOrNone(Written));
	}
}
