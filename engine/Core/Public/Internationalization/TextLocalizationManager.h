#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"

enum class ELocalizationLoadFlags : uint8
{
	None = 0,
	Engine = 1 << 0,
	Editor = 1 << 1,
	Game = 1 << 2,
	Additional = 1 << 3,
	Native = 1 << 4,
	ForceLocalizedGame = 1 << 5,
};

inline ELocalizationLoadFlags operator|(ELocalizationLoadFlags A, ELocalizationLoadFlags B)
{
	return static_cast<ELocalizationLoadFlags>(static_cast<uint8>(A) | static_cast<uint8>(B));
}

inline ELocalizationLoadFlags& operator|=(ELocalizationLoadFlags& A, ELocalizationLoadFlags B)
{
	return A = A | B;
}

inline ELocalizationLoadFlags operator&(ELocalizationLoadFlags A, ELocalizationLoadFlags B)
{
	return static_cast<ELocalizationLoadFlags>(static_cast<uint8>(A) & static_cast<uint8>(B));
}

class CORE_API FTextLocalizationManager
{
public:
	static FTextLocalizationManager& Get();

	// The cultures that have localization data of the given kinds: a culture is localized for the game when the
	// project's Content/Localization/Game/<culture>/ folder exists (the engine's and the editor's likewise under
	// Engine/Content/Localization/). Sorted, each name once; folders whose names are no culture names are left out.
	TArray<FString> GetLocalizedCultureNames(const ELocalizationLoadFlags InLoadFlags) const;
};
