#include "LifeReport.h"

#include "EngineLoop.h"
#include "GameFrameworkCalls.h"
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

		FString Plural(int32 Count, const TCHAR* Singular, const TCHAR* PluralForm)
		{
			return FString::Printf(TEXT("%d %s"), Count, Count == 1 ? Singular : PluralForm);
		}

		const TCHAR* WindowModeName(int32 Mode)
		{
			switch (Mode)
			{
				case 0:
					return TEXT("Fullscreen");
				case 1:
					return TEXT("WindowedFullscreen");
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
				Line += EngineLoop.DidGameInstanceStart() ? TEXT(", started") : TEXT(", no start-up in this engine");
			}
			else
			{
				Line += TEXT("none");
			}
			if (!EngineLoop.GetGameInstanceProblem().IsEmpty())
			{
				Line += TEXT(" (") + EngineLoop.GetGameInstanceProblem() + TEXT(")");
			}
			PrintLine(Line);

			const TOptional<bool> bFirstStart = EngineLoop.WasFirstStart();
			PrintLine(FString(TEXT("start: ")) + (!bFirstStart.IsSet() ? TEXT("unknown (the user settings keep no first-start flag)") : bFirstStart.GetValue() ? TEXT("first start")
			                                                                                                                                                   : TEXT("later start")));
		}

		void PrintSettings(const FEngineLoop& EngineLoop)
		{
			TArray<FString> Parts;
			if (UGameUserSettings* Settings = EngineLoop.GetUserSettings())
			{
				const GameFramework::FAppliedSettings Applied = GameFramework::ReadAppliedSettings(*Settings);
				Parts.Add(Settings->GetClass()->GetPathName());
				if (Applied.WindowMode.IsSet())
				{
					Parts.Add(FString(TEXT("window mode ")) + WindowModeName(Applied.WindowMode.GetValue()));
				}
				if (Applied.Resolution.IsSet())
				{
					Parts.Add(FString::Printf(TEXT("resolution %dx%d"), Applied.Resolution.GetValue().X, Applied.Resolution.GetValue().Y));
				}
				if (Applied.bVSync.IsSet())
				{
					Parts.Add(FString(TEXT("vertical sync ")) + (Applied.bVSync.GetValue() ? TEXT("on") : TEXT("off")));
				}
			}
			else
			{
				Parts.Add(TEXT("no user settings object in this engine"));
			}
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
				Slots.Add(FPaths::GetBaseFilename(File));
			}
			Slots.Sort();
			PrintLine(FString(TEXT("save slots: ")) + JoinOrNone(Slots));
		}
	}

	void PrintStartReport(FEngineLoop& EngineLoop)
	{
		PrintModules(EngineLoop);
		PrintTypeCounts();
		PrintStart(EngineLoop);
		PrintSettings(EngineLoop);
		PrintSaveSlots();
	}

	void PrintEndReport(const FEngineLoop& EngineLoop)
	{
		PrintLine(FString::Printf(TEXT("frames: %d"), EngineLoop.GetFramesTicked()));
		TArray<FString> Written;
		for (const FString& File : EngineLoop.GetUserFilesWritten())
		{
			Written.Add(FString(TEXT("Saved/")) + File);
		}
		PrintLine(FString(TEXT("user files written: ")) + JoinOrNone(Written));
	}
}
