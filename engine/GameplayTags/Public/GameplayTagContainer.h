#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

#include "GameplayTagContainer.generated.h"

// A hierarchical tag such as "Achievement.Corner.Kitchen", held by its full name; the empty tag's name is None.
USTRUCT(BlueprintType)
struct GAMEPLAYTAGS_API FGameplayTag
{
	GENERATED_BODY()

	FGameplayTag() = default;

	static const FGameplayTag EmptyTag;

	const FName& GetTagName() const { return TagName; }
	bool IsValid() const { return !TagName.IsNone(); }
	FString ToString() const { return TagName.ToString(); }

	bool operator==(const FGameplayTag& Other) const { return TagName == Other.TagName; }
	bool operator!=(const FGameplayTag& Other) const { return TagName != Other.TagName; }

	friend uint32 GetTypeHash(const FGameplayTag& Tag) { return GetTypeHash(Tag.TagName); }

private:
	UPROPERTY(VisibleAnywhere, Category=GameplayTags)
	FName TagName;
};
