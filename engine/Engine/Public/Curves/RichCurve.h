#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

#include "RichCurve.generated.h"

UENUM(BlueprintType)
enum ERichCurveInterpMode
{
	RCIM_Linear,
	RCIM_Constant,
	RCIM_Cubic,
	RCIM_None,
};

UENUM(BlueprintType)
enum ERichCurveTangentMode
{
	RCTM_Auto,
	RCTM_User,
	RCTM_Break,
	RCTM_None,
	RCTM_SmartAuto,
};

UENUM(BlueprintType)
enum ERichCurveExtrapolation
{
	RCCE_Cycle,
	RCCE_CycleWithOffset,
	RCCE_Oscillate,
	RCCE_Linear,
	RCCE_Constant,
	RCCE_None,
};

USTRUCT(BlueprintType)
struct ENGINE_API FRichCurveKey
{
	GENERATED_BODY()

	FRichCurveKey() = default;
	FRichCurveKey(float InTime, float InValue)
		: Time(InTime)
		, Value(InValue)
	{
	}

	UPROPERTY(EditAnywhere, Category="Key")
	TEnumAsByte<ERichCurveInterpMode> InterpMode = RCIM_Linear;

	UPROPERTY(EditAnywhere, Category="Key")
	TEnumAsByte<ERichCurveTangentMode> TangentMode = RCTM_Auto;

	UPROPERTY(EditAnywhere, Category="Key")
	float Time = 0.0f;

	UPROPERTY(EditAnywhere, Category="Key")
	float Value = 0.0f;

	UPROPERTY(EditAnywhere, Category="Key")
	float ArriveTangent = 0.0f;

	UPROPERTY(EditAnywhere, Category="Key")
	float LeaveTangent = 0.0f;
};

// A float curve of keys ordered by time, with the interpolation each key gives the segment after it.
USTRUCT()
struct ENGINE_API FRichCurve
{
	GENERATED_BODY()

	// The value of a curve without keys, unless unset (MAX_flt), when callers supply their own.
	UPROPERTY()
	float DefaultValue = MAX_flt;

	UPROPERTY()
	TEnumAsByte<ERichCurveExtrapolation> PreInfinityExtrap = RCCE_Constant;

	UPROPERTY()
	TEnumAsByte<ERichCurveExtrapolation> PostInfinityExtrap = RCCE_Constant;

	UPROPERTY(EditAnywhere, Category="Curve")
	TArray<FRichCurveKey> Keys;

	float Eval(float InTime, float InDefaultValue = 0.0f) const;

	int32 GetNumKeys() const { return Keys.Num(); }
	bool HasAnyData() const { return DefaultValue != MAX_flt || Keys.Num() > 0; }
	void Reset() { Keys.Empty(); }
	// Inserts the key in time order; a key at an existing time replaces that key's value.
	void AddKey(float InTime, float InValue);
	void SetKeyInterpMode(int32 KeyIndex, ERichCurveInterpMode NewInterpMode);
	void SetDefaultValue(float InDefaultValue) { DefaultValue = InDefaultValue; }
	void ClearDefaultValue() { DefaultValue = MAX_flt; }

	// Reads the engine's text form, e.g. "(Keys=((Time=0.0,Value=0.0),(Time=1.0,Value=1.0)))".
	bool ImportTextItem(const TCHAR*& Buffer, int32 PortFlags, UObject* Parent, class FOutputDevice* ErrorText);

private:
	float EvalInRange(float InTime) const;
	float RemapTimeValue(float& InTime) const;
};

template<>
struct TStructOpsTypeTraits<FRichCurve> : public TStructOpsTypeTraitsBase2<FRichCurve>
{
	enum
	{
		WithImportTextItem = true,
	};
};
