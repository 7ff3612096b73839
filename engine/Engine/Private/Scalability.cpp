/*
 * Moves a set of quality levels between FQualityLevels, the console variables and a config
 * section. One table pairs each console variable name with its member, and the loops run over that
 * table, so a new group needs a member and a row. SetQualityLevels and GetQualityLevels touch only
 * console variables, LoadState and SaveState only the config, so a caller passes the levels from
 * one pair to the other.
 */
#include "Scalability.h"

#include "HAL/IConsoleManager.h"
#include "Misc/ConfigCacheIni.h"

namespace
{
	const TCHAR* const ScalabilitySection = TEXT("ScalabilityGroups");

	struct FGroup
	{
		const TCHAR* Name;
		int32 Scalability::FQualityLevels::*Level;
	};

	const FGroup Groups[] = {
		{TEXT("sg.ResolutionQuality"), &Scalability::FQualityLevels::ResolutionQuality},
		{TEXT("sg.ViewDistanceQuality"), &Scalability::FQualityLevels::ViewDistanceQuality},
		{TEXT("sg.AntiAliasingQuality"), &Scalability::FQualityLevels::AntiAliasingQuality},
		{TEXT("sg.ShadowQuality"), &Scalability::FQualityLevels::ShadowQuality},
		{TEXT("sg.GlobalIlluminationQuality"), &Scalability::FQualityLevels::GlobalIlluminationQuality},
		{TEXT("sg.ReflectionQuality"), &Scalability::FQualityLevels::ReflectionQuality},
		{TEXT("sg.PostProcessQuality"), &Scalability::FQualityLevels::PostProcessQuality},
		{TEXT("sg.TextureQuality"), &Scalability::FQualityLevels::TextureQuality},
		{TEXT("sg.EffectsQuality"), &Scalability::FQualityLevels::EffectsQuality},
		{TEXT("sg.FoliageQuality"), &Scalability::FQualityLevels::FoliageQuality},
		{TEXT("sg.ShadingQuality"), &Scalability::FQualityLevels::ShadingQuality},
		{TEXT("sg.LandscapeQuality"), &Scalability::FQualityLevels::LandscapeQuality},
	};

	struct FScalabilityConsoleVariables
	{
		FScalabilityConsoleVariables()
		{
			for (const FGroup& Group : Groups)
			{
				IConsoleManager::Get().RegisterConsoleVariable(Group.Name, 3, TEXT("Scalability quality level of this group: 0 low to 4 cinematic."), ECVF_ScalabilityGroup);
			}
		}
	};

	// Constructing this object registers the variables during static initialization. Groups holds
	// only constants, so it is ready by then.
	const FScalabilityConsoleVariables ScalabilityConsoleVariables;
}

namespace Scalability
{
	void FQualityLevels::SetDefaults()
	{
		*this = FQualityLevels();
	}

	void FQualityLevels::SetFromSingleQualityLevel(int32 Value)
	{
		// A request above the range becomes NumLevels - 1, and a negative one becomes 0.
		const int32 Level = FMath::Clamp(Value, 0, NumLevels - 1);
		for (const FGroup& Group : Groups)
		{
			this->*Group.Level = Level;
		}
	}

	int32 FQualityLevels::GetSingleQualityLevel() const
	{
		const int32 First = this->*Groups[0].Level;
		for (const FGroup& Group : Groups)
		{
			if (this->*Group.Level != First)
			{
				// Groups that differ have no common level, and -1 is never a clamped level.
				return -1;
			}
		}
		return First;
	}

	bool FQualityLevels::operator==(const FQualityLevels& Other) const
	{
		for (const FGroup& Group : Groups)
		{
			if (this->*Group.Level != Other.*Group.Level)
			{
				return false;
			}
		}
		return true;
	}

	void SetQualityLevels(const FQualityLevels& QualityLevels)
	{
		for (const FGroup& Group : Groups)
		{
			if (IConsoleVariable* Variable = IConsoleManager::Get().FindConsoleVariable(Group.Name))
			{
				// The console manager ignores a set with a lower priority than the last one, so a
				// value typed in the console stays.
				Variable->Set(QualityLevels.*Group.Level, ECVF_SetByGameSetting);
			}
		}
	}

	FQualityLevels GetQualityLevels()
	{
		// A group whose variable is not found keeps its default level.
		FQualityLevels Levels;
		for (const FGroup& Group : Groups)
		{
			if (const IConsoleVariable* Variable = IConsoleManager::Get().FindConsoleVariable(Group.Name))
			{
				Levels.*Group.Level = Variable->GetInt();
			}
		}
		return Levels;
	}

	void LoadState(const FString& IniName, FQualityLevels& InOutLevels)
	{
		if (!GConfig)
		{
			return;
		}
		for (const FGroup& Group : Groups)
		{
			// A key missing from the config leaves the caller's level as it was; a stored one is
			// clamped.
			int32 Level = 0;
			if (GConfig->GetInt(ScalabilitySection, Group.Name, Level, IniName))
			{
				InOutLevels.*Group.Level = FMath::Clamp(Level, 0, FQualityLevels::NumLevels - 1);
			}
		}
	}

	void SaveState(const FString& IniName, const FQualityLevels& Levels)
	{
		if (!GConfig)
		{
			return;
		}
		for (const FGroup& Group : Groups)
		{
			GConfig->SetInt(ScalabilitySection, Group.Name, Levels.*Group.Level, IniName);
		}
	}
}
