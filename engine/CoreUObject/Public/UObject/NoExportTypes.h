/*
 * Supplies reflection data for value types whose C++ definitions stand elsewhere, and tells the
 * struct machinery which text and comparison functions two path types have. The mirrors must keep
 * the member names and types of the real structures, because the compiler cannot compare the two.
 * The trait specialisations at the end are ordinary compiled code that applies to the real path
 * types from the included headers.
 */
#pragma once

// The reflection of types that live in Core (math records, colours) and of the object system's own
// value types: the header tool reads the mirror declarations below, the compiler never sees them,
// and the generated code describes the real types.

#include "CoreMinimal.h"
#include "Math/Color.h"
#include "Math/IntPoint.h"
#include "Math/IntVector.h"
#include "Math/Quat.h"
#include "Math/Rotator.h"
#include "Math/Transform.h"
#include "Math/Vector.h"
#include "Math/Vector2D.h"
#include "Math/Vector4.h"
#include "Misc/DateTime.h"
#include "Misc/Timespan.h"
#include "UObject/Class.h"
#include "UObject/ObjectMacros.h"
#include "UObject/SoftObjectPath.h"

#ifndef CPP
// A build that sets nothing gets 1, which removes the mirror block. With 0 the compiler would meet
// structures such as FVector again after their real definitions.
#define CPP 1
#endif

#include "NoExportTypes.generated.h"

#if !CPP

USTRUCT(NoExport, BlueprintType)
struct FVector
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame)
	double X;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame)
	double Y;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame)
	double Z;
};

USTRUCT(NoExport, BlueprintType)
struct FVector2D
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame)
	double X;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame)
	double Y;
};

USTRUCT(NoExport, BlueprintType)
struct FVector4
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame)
	double X;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame)
	double Y;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame)
	double Z;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame)
	double W;
};

USTRUCT(NoExport, BlueprintType)
struct FRotator
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame)
	double Pitch;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame)
	double Yaw;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame)
	double Roll;
};

USTRUCT(NoExport, BlueprintType, Immutable)
struct FQuat
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame)
	double X;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame)
	double Y;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame)
	double Z;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame)
	double W;
};

// Its members use the FQuat and FVector mirrors, which are declared above it.
USTRUCT(NoExport, BlueprintType, Immutable)
struct FTransform
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame)
	FQuat Rotation;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame)
	FVector Translation;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame)
	FVector Scale3D;
};

USTRUCT(NoExport, BlueprintType)
struct FLinearColor
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame)
	float R;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame)
	float G;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame)
	float B;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame)
	float A;
};

USTRUCT(NoExport, BlueprintType)
struct FColor
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame)
	uint8 B;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame)
	uint8 G;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame)
	uint8 R;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame)
	uint8 A;
};

USTRUCT(NoExport, BlueprintType)
struct FIntPoint
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame)
	int32 X;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame)
	int32 Y;
};

USTRUCT(NoExport, BlueprintType)
struct FIntVector
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame)
	int32 X;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame)
	int32 Y;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame)
	int32 Z;
};

// Ticks has a bare UPROPERTY, unlike the math types: the member is reflected, but without edit,
// script or save-game specifiers.
USTRUCT(NoExport, BlueprintType, Immutable)
struct FDateTime
{
	UPROPERTY()
	int64 Ticks;
};

USTRUCT(NoExport, BlueprintType, Immutable)
struct FTimespan
{
	UPROPERTY()
	int64 Ticks;
};

USTRUCT(NoExport, BlueprintType)
struct FTopLevelAssetPath
{
	UPROPERTY()
	FName PackageName;

	UPROPERTY()
	FName AssetName;
};

USTRUCT(NoExport, BlueprintType)
struct FSoftObjectPath
{
	UPROPERTY()
	FTopLevelAssetPath AssetPath;

	UPROPERTY()
	FString SubPathString;
};

// Adds no member; the path itself comes from the reflected super structure.
USTRUCT(NoExport, BlueprintType)
struct FSoftClassPath : public FSoftObjectPath
{
};

#endif

// Stands outside the mirror block so that the compiler sees it. A specialisation must be declared
// before the first use that would instantiate the general template for this type.
template<>
struct TStructOpsTypeTraits<FSoftObjectPath> : public TStructOpsTypeTraitsBase2<FSoftObjectPath>
{
	enum
	{
		WithExportTextItem = true,
		WithImportTextItem = true,
		// Comparison goes through the type's operator== instead of member by member.
		WithIdenticalViaEquality = true,
	};
};

// C++ does not carry a template specialisation over to derived types, so FSoftClassPath has to
// repeat what FSoftObjectPath states, though it inherits from it.
template<>
struct TStructOpsTypeTraits<FSoftClassPath> : public TStructOpsTypeTraitsBase2<FSoftClassPath>
{
	enum
	{
		WithExportTextItem = true,
		WithImportTextItem = true,
		WithIdenticalViaEquality = true,
	};
};
