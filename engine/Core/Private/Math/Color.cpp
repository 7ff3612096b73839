/*
 * Converts colours between 8-bit FColor and float FLinearColor, and between RGB and
 * hue-saturation-value, and reads and writes them as text. The helpers at the top hold the
 * per-channel arithmetic: the sRGB curve applies to red, green and blue, while alpha is only
 * scaled. HSV colours travel in an ordinary FLinearColor, with hue in degrees in R, saturation in
 * G and value in B, so a caller must track which form it holds. Hue blending and the random
 * colours are built on that HSV pair.
 */
#include "Math/Color.h"

#include <cmath>

namespace
{
	// Decodes one sRGB byte to linear light: a straight segment near black, a power curve above
	// it. For example, 128 is 0.502 as a fraction and decodes to about 0.216.
	float SRGBToLinear(uint8 Value)
	{
		const float C = Value / 255.0f;
		return C <= 0.04045f ? C / 12.92f : std::pow((C + 0.055f) / 1.055f, 2.4f);
	}

	uint8 LinearToSRGB(float Value)
	{
		// Clamping first keeps the result within a byte and keeps negative input away from the
		// power function.
		const float C = FMath::Clamp(Value, 0.0f, 1.0f);
		const float S = C <= 0.0031308f ? C * 12.92f : 1.055f * std::pow(C, 1.0f / 2.4f) - 0.055f;
		// Scaling by 255.999 and flooring gives the 256 codes near-equal shares of 0..1, and 1.0
		// still lands on 255 instead of overflowing to 256.
		return static_cast<uint8>(FMath::FloorToInt32(S * 255.999f));
	}

	uint8 QuantizeChannel(float Value)
	{
		return static_cast<uint8>(FMath::Clamp(FMath::FloorToInt32(Value * 255.999f), 0, 255));
	}

	// Returns 0 to 15, or -1 for a character that is no hex digit, which FromHex uses to reject
	// the string.
	int32 HexDigit(TCHAR Char)
	{
		if (FChar::IsDigit(Char))
		{
			return Char - TEXT('0');
		}
		if (FChar::IsHexDigit(Char))
		{
			// Setting bit 0x20 folds upper case to lower, so both 'B' and 'b' give 11.
			return (Char | 0x20) - TEXT('a') + 10;
		}
		return -1;
	}
}

const FLinearColor FLinearColor::White(1.f, 1.f, 1.f);
const FLinearColor FLinearColor::Gray(0.5f, 0.5f, 0.5f);
const FLinearColor FLinearColor::Black(0.f, 0.f, 0.f);
const FLinearColor FLinearColor::Transparent(0.f, 0.f, 0.f, 0.f);
const FLinearColor FLinearColor::Red(1.f, 0.f, 0.f);
const FLinearColor FLinearColor::Green(0.f, 1.f, 0.f);
const FLinearColor FLinearColor::Blue(0.f, 0.f, 1.f);
const FLinearColor FLinearColor::Yellow(1.f, 1.f, 0.f);

const FColor FColor::White(255, 255, 255);
const FColor FColor::Black(0, 0, 0);
const FColor FColor::Transparent(0, 0, 0, 0);
const FColor FColor::Red(255, 0, 0);
const FColor FColor::Green(0, 255, 0);
const FColor FColor::Blue(0, 0, 255);
const FColor FColor::Yellow(255, 255, 0);
const FColor FColor::Cyan(0, 255, 255);
const FColor FColor::Magenta(255, 0, 255);
const FColor FColor::Orange(243, 156, 18);
const FColor FColor::Purple(169, 7, 228);
const FColor FColor::Turquoise(26, 188, 156);
const FColor FColor::Silver(189, 195, 199);
const FColor FColor::Emerald(46, 204, 113);

// Alpha is coverage rather than light, so it skips the sRGB curve.
FLinearColor::FLinearColor(const FColor& Color)
	: R(SRGBToLinear(Color.R)), G(SRGBToLinear(Color.G)), B(SRGBToLinear(Color.B)), A(Color.A / 255.0f)
{
}

FLinearColor FLinearColor::FromSRGBColor(const FColor& Color)
{
	return FLinearColor(Color);
}

// Decodes with a plain 2.2 power instead of the piecewise sRGB curve, so results differ slightly:
// 128 gives about 0.220 here against 0.216 from the constructor.
FLinearColor FLinearColor::FromPow22Color(const FColor& Color)
{
	return FLinearColor(std::pow(Color.R / 255.0f, 2.2f), std::pow(Color.G / 255.0f, 2.2f), std::pow(Color.B / 255.0f, 2.2f), Color.A / 255.0f);
}

// With bSRGB the colour channels are encoded, so linear 0.216 returns to 128; without it the same
// value is stored as 55. Pass true to undo the FColor constructor.
FColor FLinearColor::ToFColor(const bool bSRGB) const
{
	if (bSRGB)
	{
		return ToFColorSRGB();
	}
	return FColor(QuantizeChannel(R), QuantizeChannel(G), QuantizeChannel(B), QuantizeChannel(A));
}

FColor FLinearColor::ToFColorSRGB() const
{
	return FColor(LinearToSRGB(R), LinearToSRGB(G), LinearToSRGB(B), QuantizeChannel(A));
}

// Rounds to the nearest of 255 steps, where Quantize floors: 0.25 becomes 64 here and 63 there. No
// sRGB encoding takes place.
FColor FLinearColor::QuantizeRound() const
{
	auto Round = [](float Value) { return static_cast<uint8>(FMath::Clamp(FMath::RoundToInt32(Value * 255.f), 0, 255)); };
	return FColor(Round(R), Round(G), Round(B), Round(A));
}

FColor FLinearColor::Quantize() const
{
	return ToFColor(false);
}

FLinearColor FLinearColor::LinearRGBToHSV() const
{
	const float RGBMin = FMath::Min3(R, G, B);
	const float RGBMax = FMath::Max3(R, G, B);
	const float RGBRange = RGBMax - RGBMin;
	// Greys have no range to divide by, so their hue is set to 0. When red is largest the term can
	// be negative, hence the added 360 and the fmod: magenta (1, 0, 1) gives -60 + 360 = 300.
	const float Hue = RGBMax == RGBMin ? 0.0f
		: RGBMax == R                 ? std::fmod((((G - B) / RGBRange) * 60.0f) + 360.0f, 360.0f)
		: RGBMax == G                 ? (((B - R) / RGBRange) * 60.0f) + 120.0f
									  : (((R - G) / RGBRange) * 60.0f) + 240.0f;
	// Black would divide by zero, so its saturation is 0.
	const float Saturation = RGBMax == 0.0f ? 0.0f : RGBRange / RGBMax;
	return FLinearColor(Hue, Saturation, RGBMax, A);
}

// Expects the layout LinearRGBToHSV produces. Hue may lie outside 0..360, because the sector index
// is wrapped.
FLinearColor FLinearColor::HSVToLinearRGB() const
{
	const float Hue = R;
	const float Saturation = G;
	const float Value = B;
	const float HDiv60 = Hue / 60.0f;
	const float HDiv60Floor = std::floor(HDiv60);
	const float HDiv60Fraction = HDiv60 - HDiv60Floor;
	// The four levels a channel can take: the maximum, the minimum, one falling across the 60
	// degree sector and one rising across it.
	const float RGBValues[4] = {Value, Value * (1.0f - Saturation), Value * (1.0f - (HDiv60Fraction * Saturation)), Value * (1.0f - ((1.0f - HDiv60Fraction) * Saturation))};
	// Each row names the levels for R, G and B in one sector. Hue 90 at full saturation and value
	// is sector 1, fraction 0.5, so row {2, 0, 1} gives (0.5, 1, 0).
	static constexpr uint32 RGBSwizzle[6][3] = {{0, 3, 1}, {2, 0, 1}, {1, 0, 3}, {1, 2, 0}, {3, 1, 0}, {0, 1, 2}};
	// The remainder of a negative number is negative in C++, so 6 is added before the second
	// remainder. Hue -30 floors to -1 and becomes sector 5, the same as hue 330.
	const int32 SwizzleIndex = static_cast<int32>(((static_cast<int64>(HDiv60Floor) % 6) + 6) % 6);
	return FLinearColor(RGBValues[RGBSwizzle[SwizzleIndex][0]], RGBValues[RGBSwizzle[SwizzleIndex][1]], RGBValues[RGBSwizzle[SwizzleIndex][2]], A);
}

FLinearColor FLinearColor::MakeFromHSV8(uint8 H, uint8 S, uint8 V)
{
	// Hue divides by 256 because it is a circle: 255 maps to about 358.6 and does not repeat the
	// red at 0. Saturation and value divide by 255 so that they can reach exactly 1.
	return FLinearColor(H * 360.0f / 256.0f, S / 255.0f, V / 255.0f).HSVToLinearRGB();
}

FLinearColor FLinearColor::MakeRandomColor()
{
	return MakeFromHSV8(static_cast<uint8>(FMath::RandHelper(256)), 255, 255);
}

// Blends hue along the shorter way round the circle, and saturation, value and alpha in a straight
// line. A grey endpoint reports hue 0, so it blends as if its hue were red.
FLinearColor FLinearColor::LerpUsingHSV(const FLinearColor& From, const FLinearColor& To, const float Progress)
{
	const FLinearColor FromHSV = From.LinearRGBToHSV();
	const FLinearColor ToHSV = To.LinearRGBToHSV();
	float FromHue = FromHSV.R;
	float ToHue = ToHSV.R;
	// Raising the smaller hue by a full turn makes the plain lerp cross 0. From 350 to 10, the
	// target becomes 370 and the midpoint 360, which wraps to 0.
	if (FMath::Abs(FromHue - ToHue) > 180.0f)
	{
		if (ToHue > FromHue)
		{
			FromHue += 360.0f;
		}
		else
		{
			ToHue += 360.0f;
		}
	}
	float NewHue = FMath::Lerp(FromHue, ToHue, Progress);
	NewHue = std::fmod(NewHue, 360.0f);
	// A Progress outside 0..1 can push the hue below zero, and fmod keeps the sign.
	if (NewHue < 0.0f)
	{
		NewHue += 360.0f;
	}
	return FLinearColor(NewHue, FMath::Lerp(FromHSV.G, ToHSV.G, Progress), FMath::Lerp(FromHSV.B, ToHSV.B, Progress), FMath::Lerp(FromHSV.A, ToHSV.A, Progress)).HSVToLinearRGB();
}

// Needs R=, G= and B=, in whatever order; the colour stays unchanged if one of them fails to
// parse. Values are not clamped.
bool FLinearColor::InitFromString(const FString& InSourceString)
{
	double NewR;
	double NewG;
	double NewB;
	if (!UE::Math::Private::ParseFloatField(InSourceString, TEXT("R="), NewR) || !UE::Math::Private::ParseFloatField(InSourceString, TEXT("G="), NewG) || !UE::Math::Private::ParseFloatField(InSourceString, TEXT("B="), NewB))
	{
		return false;
	}
	// Alpha is optional: the parser leaves this default alone when the field is missing or
	// malformed.
	double NewA = 1.0;
	UE::Math::Private::ParseFloatField(InSourceString, TEXT("A="), NewA);
	*this = FLinearColor(static_cast<float>(NewR), static_cast<float>(NewG), static_cast<float>(NewB), static_cast<float>(NewA));
	return true;
}

FString FColor::ToHex() const
{
	return FString::Printf(TEXT("%02X%02X%02X%02X"), R, G, B, A);
}

// Accepts RGB, RGBA, RRGGBB or RRGGBBAA with an optional leading '#'; other lengths or a bad digit
// give a default-constructed colour. It reads back what ToHex writes.
FColor FColor::FromHex(const FString& HexString)
{
	const int32 Start = HexString.StartsWith(TEXT("#")) ? 1 : 0;
	const int32 Len = HexString.Len() - Start;
	int32 Digits[8];
	// This check must precede the loop, since Digits has room for only eight entries.
	if (Len != 3 && Len != 4 && Len != 6 && Len != 8)
	{
		return FColor();
	}
	for (int32 Index = 0; Index < Len; ++Index)
	{
		Digits[Index] = HexDigit(HexString[Start + Index]);
		if (Digits[Index] < 0)
		{
			return FColor();
		}
	}
	if (Len <= 4)
	{
		// Multiplying by 17 repeats the digit, so A (10) becomes 170, which is AA. Missing alpha
		// means opaque.
		const uint8 A = Len == 4 ? static_cast<uint8>(Digits[3] * 17) : 255;
		return FColor(static_cast<uint8>(Digits[0] * 17), static_cast<uint8>(Digits[1] * 17), static_cast<uint8>(Digits[2] * 17), A);
	}
	const uint8 A = Len == 8 ? static_cast<uint8>(Digits[6] * 16 + Digits[7]) : 255;
	return FColor(static_cast<uint8>(Digits[0] * 16 + Digits[1]), static_cast<uint8>(Digits[2] * 16 + Digits[3]), static_cast<uint8>(Digits[4] * 16 + Digits[5]), A);
}

FColor FColor::MakeRandomColor()
{
	return FLinearColor::MakeRandomColor().ToFColor(true);
}

// Red stays full up to 0.5 and then fades, while green rises up to 0.5 and then stays full. So 0
// is red, 0.25 is (255, 127, 0), 0.5 is yellow and 1 is green.
FColor FColor::MakeRedToGreenColorFromScalar(float Scalar)
{
	const float RedSclr = FMath::Clamp((1.0f - Scalar) / 0.5f, 0.f, 1.f);
	const float GreenSclr = FMath::Clamp((Scalar / 0.5f), 0.f, 1.f);
	return FColor(static_cast<uint8>(FMath::TruncToInt32(255 * RedSclr)), static_cast<uint8>(FMath::TruncToInt32(255 * GreenSclr)), 0);
}

bool FColor::InitFromString(const FString& InSourceString)
{
	double NewR;
	double NewG;
	double NewB;
	if (!UE::Math::Private::ParseFloatField(InSourceString, TEXT("R="), NewR) || !UE::Math::Private::ParseFloatField(InSourceString, TEXT("G="), NewG) || !UE::Math::Private::ParseFloatField(InSourceString, TEXT("B="), NewB))
	{
		return false;
	}
	double NewA = 255.0;
	UE::Math::Private::ParseFloatField(InSourceString, TEXT("A="), NewA);
	// Drops the fraction, then clamps: 12.9 gives 12, 300 gives 255 and -5 gives 0.
	auto Byte = [](double Value) { return static_cast<uint8>(FMath::Clamp(FMath::TruncToInt32(Value), 0, 255)); };
	*this = FColor(Byte(NewR), Byte(NewG), Byte(NewB), Byte(NewA));
	return true;
}
