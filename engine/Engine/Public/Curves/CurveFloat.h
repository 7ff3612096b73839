#pragma once

#include "CoreMinimal.h"
#include "Curves/RichCurve.h"
#include "UObject/Object.h"

#include "CurveFloat.generated.h"

// A float curve kept as an asset, shared by whoever references it.
UCLASS(BlueprintType)
class ENGINE_API UCurveFloat : public UObject
{
	GENERATED_BODY()

public:
	UCurveFloat();

	UFUNCTION(BlueprintCallable, Category="Math|Curves")
	float GetFloatValue(float InTime) const { return FloatCurve.Eval(InTime); }

	UPROPERTY()
	FRichCurve FloatCurve;
};

// A float curve given in place, or taken from a curve asset when one is set.
USTRUCT(BlueprintType)
struct ENGINE_API FRuntimeFloatCurve
{
	GENERATED_BODY()

	UPROPERTY()
	FRichCurve EditorCurveData;

	UPROPERTY(EditAnywhere, Category="Curve")
	TObjectPtr<UCurveFloat> ExternalCurve = nullptr;

	FRichCurve* GetRichCurve();
	const FRichCurve* GetRichCurveConst() const;

	// Reads the engine's text form, e.g. "(EditorCurveData=(Keys=(...)),ExternalCurve=None)".
	bool ImportTextItem(const TCHAR*& Buffer, int32 PortFlags, UObject* Parent, class FOutputDevice* ErrorText);
};

template<>
struct TStructOpsTypeTraits<FRuntimeFloatCurve> : public TStructOpsTypeTraitsBase2<FRuntimeFloatCurve>
{
	enum
	{
		WithImportTextItem = true,
	};
};
