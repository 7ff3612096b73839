#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"

#include "GameViewportClient.generated.h"

// The game's view into its window. No window backs it here, so whoever opens the viewport gives it its size.
UCLASS(Transient, config=Engine)
class ENGINE_API UGameViewportClient : public UObject
{
	GENERATED_BODY()

public:
	UGameViewportClient(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	virtual void GetViewportSize(FVector2D& out_ViewportSize) const;
	void SetViewportSize(const FVector2D& InViewportSize) { ViewportSize = InViewportSize; }

private:
	FVector2D ViewportSize = FVector2D(0.0, 0.0);
};
