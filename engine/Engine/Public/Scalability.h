#pragma once

#include "CoreMinimal.h"

namespace Scalability
{
	// Levels 0 (low) to 4 (cinematic) per group; every group is a plain level here, the resolution group included.
	struct ENGINE_API FQualityLevels
	{
		int32 ResolutionQuality = 3;
		int32 ViewDistanceQuality = 3;
		int32 AntiAliasingQuality = 3;
		int32 ShadowQuality = 3;
		int32 GlobalIlluminationQuality = 3;
		int32 ReflectionQuality = 3;
		int32 PostProcessQuality = 3;
		int32 TextureQuality = 3;
		int32 EffectsQuality = 3;
		int32 FoliageQuality = 3;
		int32 ShadingQuality = 3;
		int32 LandscapeQuality = 3;

		static constexpr int32 NumLevels = 5;

		void SetDefaults();
		// Every group at Value, clamped to the known levels.
		void SetFromSingleQualityLevel(int32 Value);
		// The level all groups share, or -1 when they differ.
		int32 GetSingleQualityLevel() const;

		bool operator==(const FQualityLevels& Other) const;
		bool operator!=(const FQualityLevels& Other) const { return !(*this == Other); }
	};

	// The "sg.*" console variables.
	ENGINE_API void SetQualityLevels(const FQualityLevels& QualityLevels);
	ENGINE_API FQualityLevels GetQualityLevels();

	// The "sg.*" keys of the section "ScalabilityGroups" in the given configuration file; missing keys keep the
	// values that InOutLevels holds.
	ENGINE_API void LoadState(const FString& IniName, FQualityLevels& InOutLevels);
	ENGINE_API void SaveState(const FString& IniName, const FQualityLevels& Levels);
}
