/*
 * Colours come in two forms: four floats for arithmetic in linear space and four bytes for compact
 * sRGB storage. Converting between them normally applies the sRGB curve, while ReinterpretAsLinear
 * only rescales the bytes. Float arithmetic is not clamped, so results may leave the range 0 to 1
 * until GetClamped is called, whereas byte addition saturates. The vector constructor that takes a
 * colour is defined at the end, where the colour type is complete.
 */
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/MathFwd.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"

enum class EGammaSpace : uint8
{
	Linear,
	Pow22,
	sRGB,
	Invalid
};

// A colour of four floats, in linear space.
struct FLinearColor
{
	float R = 0.0f;
	float G = 0.0f;
	float B = 0.0f;
	float A = 0.0f;

	static CORE_API const FLinearColor White;
	static CORE_API const FLinearColor Gray;
	static CORE_API const FLinearColor Black;
	static CORE_API const FLinearColor Transparent;
	static CORE_API const FLinearColor Red;
	static CORE_API const FLinearColor Green;
	static CORE_API const FLinearColor Blue;
	static CORE_API const FLinearColor Yellow;

	// Default construction gives alpha 0 as well as black, unlike the constructor from three
	// components, whose alpha defaults to 1.
	constexpr FLinearColor() = default;
	explicit constexpr FLinearColor(EForceInit) {}
	constexpr FLinearColor(float InR, float InG, float InB, float InA = 1.0f)
		: R(InR), G(InG), B(InB), A(InA)
	{
	}
	// Converts from the sRGB byte colour.
	CORE_API FLinearColor(const FColor& Color);
	// The components are copied as they are, without clamping or a gamma curve, and the colour is
	// made opaque.
	explicit FLinearColor(const FVector& Vector)
		: R(static_cast<float>(Vector.X)), G(static_cast<float>(Vector.Y)), B(static_cast<float>(Vector.Z)), A(1.0f)
	{
	}
	explicit FLinearColor(const FVector3f& Vector)
		: R(Vector.X), G(Vector.Y), B(Vector.Z), A(1.0f)
	{
	}

	static CORE_API FLinearColor FromSRGBColor(const FColor& Color);
	static CORE_API FLinearColor FromPow22Color(const FColor& Color);
	// Hue in degrees [0, 360), saturation and value in [0, 1].
	CORE_API FLinearColor LinearRGBToHSV() const;
	CORE_API FLinearColor HSVToLinearRGB() const;
	static CORE_API FLinearColor MakeFromHSV8(uint8 H, uint8 S, uint8 V);
	static CORE_API FLinearColor MakeRandomColor();

	CORE_API FColor ToFColor(const bool bSRGB) const;
	CORE_API FColor ToFColorSRGB() const;
	CORE_API FColor QuantizeRound() const;
	CORE_API FColor Quantize() const;

	constexpr FLinearColor operator+(const FLinearColor& C) const { return FLinearColor(R + C.R, G + C.G, B + C.B, A + C.A); }
	constexpr FLinearColor operator-(const FLinearColor& C) const { return FLinearColor(R - C.R, G - C.G, B - C.B, A - C.A); }
	constexpr FLinearColor operator*(const FLinearColor& C) const { return FLinearColor(R * C.R, G * C.G, B * C.B, A * C.A); }
	// Divides channel by channel, alpha included, so every channel of C should be nonzero if the
	// result is to stay finite.
	constexpr FLinearColor operator/(const FLinearColor& C) const { return FLinearColor(R / C.R, G / C.G, B / C.B, A / C.A); }
	// Alpha is scaled too: halving an opaque colour leaves it with alpha 0.5. Use
	// CopyWithNewOpacity afterwards when the opacity must not change.
	constexpr FLinearColor operator*(float Scalar) const { return FLinearColor(R * Scalar, G * Scalar, B * Scalar, A * Scalar); }
	constexpr FLinearColor operator/(float Scalar) const { return FLinearColor(R / Scalar, G / Scalar, B / Scalar, A / Scalar); }
	FLinearColor& operator+=(const FLinearColor& C) { return *this = *this + C; }
	FLinearColor& operator-=(const FLinearColor& C) { return *this = *this - C; }
	FLinearColor& operator*=(const FLinearColor& C) { return *this = *this * C; }
	FLinearColor& operator*=(float Scalar) { return *this = *this * Scalar; }
	FLinearColor& operator/=(float Scalar) { return *this = *this / Scalar; }
	// Exact float comparison, so a colour that went through arithmetic can differ by a rounding
	// error. Equals is the version with a tolerance.
	constexpr bool operator==(const FLinearColor& C) const { return R == C.R && G == C.G && B == C.B && A == C.A; }
	constexpr bool operator!=(const FLinearColor& C) const { return !(*this == C); }
	bool Equals(const FLinearColor& C, float Tolerance = UE_KINDA_SMALL_NUMBER) const
	{
		// The comparison is strict, so a tolerance of 0 gives false even for identical colours.
		return FMath::Abs(R - C.R) < Tolerance && FMath::Abs(G - C.G) < Tolerance && FMath::Abs(B - C.B) < Tolerance && FMath::Abs(A - C.A) < Tolerance;
	}

	// Indices 0, 1 and 2 select R, G and B. Any other value selects A, with no range check.
	float& Component(int32 Index) { return Index == 0 ? R : Index == 1 ? G : Index == 2 ? B : A; }
	float Component(int32 Index) const { return Index == 0 ? R : Index == 1 ? G : Index == 2 ? B : A; }

	FLinearColor GetClamped(float InMin = 0.0f, float InMax = 1.0f) const
	{
		return FLinearColor(FMath::Clamp(R, InMin, InMax), FMath::Clamp(G, InMin, InMax), FMath::Clamp(B, InMin, InMax), FMath::Clamp(A, InMin, InMax));
	}
	FLinearColor CopyWithNewOpacity(float NewOpacity) const { return FLinearColor(R, G, B, NewOpacity); }
	// The weights add up to 1, so white gives 1 and pure green 0.59. Alpha has no influence.
	float GetLuminance() const { return R * 0.3f + G * 0.59f + B * 0.11f; }
	// Alpha takes part, so for an opaque colour the result is at least 1: (0.2, 0.3, 0.1, 1) gives
	// 1, not 0.3.
	float GetMax() const { return FMath::Max(FMath::Max(FMath::Max(R, G), B), A); }
	float GetMin() const { return FMath::Min(FMath::Min(FMath::Min(R, G), B), A); }
	// Squaring drops the sign and means that the limit on a channel is the square root of
	// UE_DELTA, not UE_DELTA itself. Alpha is ignored.
	bool IsAlmostBlack() const { return FMath::Square(R) < UE_DELTA && FMath::Square(G) < UE_DELTA && FMath::Square(B) < UE_DELTA; }

	static float Dist(const FLinearColor& V1, const FLinearColor& V2)
	{
		// Straight-line distance over all four channels, so a difference in opacity counts as much
		// as one in colour. Opaque black to opaque white is the square root of 3, about 1.73.
		return FMath::Sqrt(FMath::Square(V2.R - V1.R) + FMath::Square(V2.G - V1.G) + FMath::Square(V2.B - V1.B) + FMath::Square(V2.A - V1.A));
	}
	static CORE_API FLinearColor LerpUsingHSV(const FLinearColor& From, const FLinearColor& To, const float Progress);

	FString ToString() const { return FString::Printf(TEXT("(R=%f,G=%f,B=%f,A=%f)"), R, G, B, A); }
	CORE_API bool InitFromString(const FString& InSourceString);

	friend constexpr FLinearColor operator*(float Scalar, const FLinearColor& Color) { return Color * Scalar; }
	friend uint32 GetTypeHash(const FLinearColor& C) { return HashCombine(HashCombine(GetTypeHash(C.R), GetTypeHash(C.G)), HashCombine(GetTypeHash(C.B), GetTypeHash(C.A))); }
};

// An 8-bit sRGB colour. In memory the bytes are B, G, R, A, as in the engine, so that DWColor()
// packs as 0xAARRGGBB.
struct FColor
{
	// The union lays the four channels over one 32-bit integer, which also gives the struct that
	// integer's alignment. The order of the bytes fixes the meaning of DWColor(), so reordering
	// them would change every packed value.
	union
	{
		struct
		{
			uint8 B;
			uint8 G;
			uint8 R;
			uint8 A;
		};
		uint32 AlignmentDummy;
	};

	static CORE_API const FColor White;
	static CORE_API const FColor Black;
	static CORE_API const FColor Transparent;
	static CORE_API const FColor Red;
	static CORE_API const FColor Green;
	static CORE_API const FColor Blue;
	static CORE_API const FColor Yellow;
	static CORE_API const FColor Cyan;
	static CORE_API const FColor Magenta;
	static CORE_API const FColor Orange;
	static CORE_API const FColor Purple;
	static CORE_API const FColor Turquoise;
	static CORE_API const FColor Silver;
	static CORE_API const FColor Emerald;

	constexpr FColor()
		: B(0), G(0), R(0), A(0)
	{
	}
	explicit constexpr FColor(EForceInit)
		: B(0), G(0), R(0), A(0)
	{
	}
	// Parameters come in R, G, B order although the members are stored as B, G, R. The
	// initialisers follow the storage order.
	constexpr FColor(uint8 InR, uint8 InG, uint8 InB, uint8 InA = 255)
		: B(InB), G(InG), R(InR), A(InA)
	{
	}
	// Takes the integer as 0xAARRGGBB, so 0xFF0000FF is opaque blue. Being explicit, it keeps a
	// plain number from silently turning into a colour.
	explicit FColor(uint32 InColor) { DWColor() = InColor; }

	uint32& DWColor() { return AlignmentDummy; }
	const uint32& DWColor() const { return AlignmentDummy; }

	constexpr bool operator==(const FColor& C) const { return R == C.R && G == C.G && B == C.B && A == C.A; }
	constexpr bool operator!=(const FColor& C) const { return !(*this == C); }

	void operator+=(const FColor& C)
	{
		// The sum is formed in int32 and capped before narrowing: 200 + 100 becomes 255, where
		// byte arithmetic would wrap to 44.
		R = static_cast<uint8>(FMath::Min(static_cast<int32>(R) + static_cast<int32>(C.R), 255));
		G = static_cast<uint8>(FMath::Min(static_cast<int32>(G) + static_cast<int32>(C.G), 255));
		B = static_cast<uint8>(FMath::Min(static_cast<int32>(B) + static_cast<int32>(C.B), 255));
		A = static_cast<uint8>(FMath::Min(static_cast<int32>(A) + static_cast<int32>(C.A), 255));
	}

	// No gamma curve is applied: byte 128 becomes about 0.502, while the converting constructor of
	// FLinearColor, which undoes sRGB, gives about 0.216. Use this for bytes that hold data rather
	// than an sRGB colour.
	FLinearColor ReinterpretAsLinear() const { return FLinearColor(R / 255.f, G / 255.f, B / 255.f, A / 255.f); }
	FColor WithAlpha(uint8 Alpha) const { return FColor(R, G, B, Alpha); }

	// The pack functions name their channels from the highest byte down. With R=0x11, G=0x22,
	// B=0x33 and A=0x44 this one gives 0x44112233 and ToPackedRGBA gives 0x11223344. Each byte is
	// widened to uint32 first, because shifting it as a signed int by 24 could reach the sign bit.
	uint32 ToPackedARGB() const { return (static_cast<uint32>(A) << 24) | (static_cast<uint32>(R) << 16) | (static_cast<uint32>(G) << 8) | B; }
	uint32 ToPackedABGR() const { return (static_cast<uint32>(A) << 24) | (static_cast<uint32>(B) << 16) | (static_cast<uint32>(G) << 8) | R; }
	uint32 ToPackedRGBA() const { return (static_cast<uint32>(R) << 24) | (static_cast<uint32>(G) << 16) | (static_cast<uint32>(B) << 8) | A; }
	uint32 ToPackedBGRA() const { return (static_cast<uint32>(B) << 24) | (static_cast<uint32>(G) << 16) | (static_cast<uint32>(R) << 8) | A; }

	// "RRGGBBAA"; FromHex also takes "#", "RGB", "RGBA" and "RRGGBB".
	CORE_API FString ToHex() const;
	static CORE_API FColor FromHex(const FString& HexString);
	static CORE_API FColor MakeRandomColor();
	static CORE_API FColor MakeRedToGreenColorFromScalar(float Scalar);

	FString ToString() const { return FString::Printf(TEXT("(R=%i,G=%i,B=%i,A=%i)"), R, G, B, A); }
	CORE_API bool InitFromString(const FString& InSourceString);

	// The packed value serves as the hash, so different colours never share one.
	friend uint32 GetTypeHash(const FColor& Color) { return Color.DWColor(); }
};

// The integer view covers the channels exactly only while the struct is four bytes, so padding or
// a new member must fail the build.
static_assert(sizeof(FColor) == 4);


// Alpha is dropped, so turning the vector back into a colour yields alpha 1 whatever it was
// before.
template<typename T>
UE::Math::TVector<T>::TVector(const FLinearColor& Color)
	: X(Color.R), Y(Color.G), Z(Color.B)
{
}
