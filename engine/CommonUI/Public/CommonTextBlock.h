#pragma once

#include "CoreMinimal.h"
#include "Components/TextBlock.h"
#include "Templates/SubclassOf.h"

#include "CommonTextBlock.generated.h"

// A text style: a class whose default object holds the look. Nothing draws here, so a style is known
// by its class only.
UCLASS(Abstract, Blueprintable, ClassGroup=UI, meta=(Category="Common UI"))
class COMMONUI_API UCommonTextStyle : public UObject
{
	GENERATED_BODY()

public:
	UCommonTextStyle();
};

UCLASS(BlueprintType, ClassGroup=UI, meta=(Category="Common UI", DisplayName="Common Text"))
class COMMONUI_API UCommonTextBlock : public UTextBlock
{
	GENERATED_BODY()

public:
	UCommonTextBlock(const FObjectInitializer& ObjectInitializer);

	UFUNCTION(BlueprintCallable, Category="Common Text")
	void SetStyle(TSubclassOf<UCommonTextStyle> InStyle);

	// The style's default object; null while the block has none.
	const UCommonTextStyle* GetStyleCDO() const;

protected:
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category="Common Text")
	TSubclassOf<UCommonTextStyle> Style;
};
