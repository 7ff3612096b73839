#pragma once

#include "CoreMinimal.h"
#include "Components/Widget.h"

#include "TextBlock.generated.h"

// A label. Nothing draws here, so it holds its text only.
UCLASS()
class UMG_API UTextBlock : public UWidget
{
	GENERATED_BODY()

public:
	UTextBlock(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UFUNCTION(BlueprintCallable, Category="Appearance")
	virtual void SetText(FText InText);

	UFUNCTION(BlueprintPure, Category="Appearance")
	FText GetText() const { return Text; }

protected:
	UPROPERTY(EditAnywhere, Category="Content")
	FText Text;
};
