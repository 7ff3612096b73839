/*
 * Pins down the numeric conventions of the math types: rounding, tolerances, axis directions,
 * composition order, colour layout and text forms. Inputs are mostly small numbers whose results
 * can be worked out by hand. Exact comparison is used where the arithmetic has no rounding error
 * to allow for, and a tolerance where trigonometry or division comes in. Several checks go there
 * and back, such as rotator to quaternion to rotator or colour to linear to colour, so a mistake
 * in either direction shows. The tests share no state and can run in any order.
 */
#include "CoreTestHelpers.h"

#include <cstring>

TEST(MathTests, RoundingFamiliesFollowTheEngine)
{
	// One input with the result expected from each of the four rounding families.
	struct FCase
	{
		double Value;
		int64 Floor;
		int64 Ceil;
		int64 Round;
		int64 Trunc;
	};
	// Halves round upwards, as floor(x + 0.5) does: 2.5 gives floor(3.0) = 3, but -2.5 gives
	// floor(-2.0) = -2. Trunc drops the fraction towards zero, so it agrees with Ceil for negative
	// input and with Floor for positive input.
	const FCase Cases[] = {
		{2.5, 2, 3, 3, 2},
		{-2.5, -3, -2, -2, -2},
		{-0.5, -1, 0, 0, 0},
		{1.49, 1, 2, 1, 1},
		{-1.51, -2, -1, -2, -1},
		{0.0, 0, 0, 0, 0},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(FMath::FloorToInt(Case.Value), Case.Floor) << Case.Value;
		EXPECT_EQ(FMath::CeilToInt(Case.Value), Case.Ceil) << Case.Value;
		EXPECT_EQ(FMath::RoundToInt(Case.Value), Case.Round) << Case.Value;
		EXPECT_EQ(FMath::TruncToInt(Case.Value), Case.Trunc) << Case.Value;
		// The float overload returns int32 where the double one returns int64, hence the cast of
		// the expected value.
		EXPECT_EQ(FMath::RoundToInt(static_cast<float>(Case.Value)), static_cast<int32>(Case.Round)) << Case.Value;
	}
	// The result width follows the argument type. Code that stores or overloads on these results
	// depends on it, so it is checked at compile time.
	static_assert(std::is_same_v<decltype(FMath::FloorToInt(1.0f)), int32>);
	static_assert(std::is_same_v<decltype(FMath::FloorToInt(1.0)), int64>);

	// Out-of-range and NaN inputs saturate instead of being undefined.
	EXPECT_EQ(FMath::FloorToInt32(1e20), MAX_int32);
	EXPECT_EQ(FMath::TruncToInt32(-1e20f), MIN_int32);
	EXPECT_EQ(FMath::RoundToInt(std::numeric_limits<double>::quiet_NaN()), 0);
	EXPECT_EQ(FMath::RoundToDouble(2.5), 3.0);
	EXPECT_EQ(FMath::RoundToFloat(-2.5f), -2.0f);
	// The two explicit modes differ from the default on a tie: 2.5 goes to the even 2 instead of
	// 3, and -2.5 goes away from zero to -3 instead of -2.
	EXPECT_EQ(FMath::RoundHalfToEven(2.5), 2.0);
	EXPECT_EQ(FMath::RoundHalfFromZero(-2.5), -3.0);
}

TEST(MathTests, ScalarHelpers)
{
	EXPECT_EQ(FMath::Clamp(5, 0, 3), 3);
	EXPECT_EQ(FMath::Clamp(-1.5, 0.0, 3.0), 0.0);
	EXPECT_EQ(FMath::Max(2, 7), 7);
	EXPECT_EQ(FMath::Min(2.0f, -1.0f), -1.0f);
	EXPECT_EQ(FMath::Max3(1, 9, 4), 9);
	EXPECT_EQ(FMath::Abs(-3), 3);
	EXPECT_EQ(FMath::Sign(-0.1), -1.0);
	EXPECT_EQ(FMath::Square(3), 9);
	// Frac measures from the floor, -0.25 - (-1) = 0.75, so it is not negative here. Fractional
	// measures from the truncated value and keeps the sign.
	EXPECT_DOUBLE_EQ(FMath::Frac(-0.25), 0.75);
	EXPECT_DOUBLE_EQ(FMath::Fractional(-0.25), -0.25);
	EXPECT_DOUBLE_EQ(FMath::Fmod(7.5, 2.0), 1.5);
	EXPECT_EQ(FMath::Fmod(1.0, 0.0), 0.0) << "a zero divisor gives zero, not NaN";
	EXPECT_DOUBLE_EQ(FMath::Lerp(2.0, 4.0, 0.25), 2.5);
	EXPECT_DOUBLE_EQ(FMath::InvSqrt(4.0), 0.5);
	EXPECT_NEAR(FMath::DegreesToRadians(180.0), UE_DOUBLE_PI, 1e-15);
	EXPECT_NEAR(FMath::RadiansToDegrees(UE_PI), 180.0f, 1e-4f);
	// Without a tolerance argument a difference of 1e-9 passes and 0.1 does not; the third call
	// sets its own limit of 0.05, which 0.04 stays under.
	EXPECT_TRUE(FMath::IsNearlyEqual(1.0, 1.0 + 1e-9));
	EXPECT_FALSE(FMath::IsNearlyEqual(1.0f, 1.1f));
	EXPECT_TRUE(FMath::IsNearlyEqual(1.0f, 1.04f, 0.05f));
	EXPECT_TRUE(FMath::IsNearlyZero(1e-9));
	EXPECT_TRUE(FMath::IsNaN(std::numeric_limits<float>::quiet_NaN()));
	EXPECT_FALSE(FMath::IsFinite(std::numeric_limits<double>::infinity()));
	// Whole turns are added or taken away until the angle lies within half a turn: 540 - 360 = 180
	// and -190 + 360 = 170.
	EXPECT_DOUBLE_EQ(FMath::UnwindDegrees(540.0), 180.0);
	EXPECT_DOUBLE_EQ(FMath::UnwindDegrees(-190.0), 170.0);
	EXPECT_EQ(FMath::RoundUpToPowerOfTwo(17), 32u);
	EXPECT_EQ(FMath::FloorLog2(1024), 10u);
	EXPECT_EQ(FMath::DivideAndRoundUp(7, 2), 4);
	// 15 lies beyond the input range 0 to 10, so the result stops at the end of the output range
	// instead of running on to 250.
	EXPECT_FLOAT_EQ(FMath::GetMappedRangeValueClamped(FVector2D(0.0, 10.0), FVector2D(100.0, 200.0), 15.0f), 200.0f);
	// Moves by the share delta time * speed = 0.1 * 5 = 0.5 of the remaining distance, so from 0
	// to 5.
	EXPECT_DOUBLE_EQ(FMath::FInterpTo(0.0, 10.0, 0.1, 5.0), 5.0);

	// The values are random, so just the bounds can be checked. Both ends of RandRange are allowed
	// results.
	for (int32 Round = 0; Round < 100; ++Round)
	{
		const int32 Value = FMath::RandRange(-3, 3);
		EXPECT_TRUE(Value >= -3 && Value <= 3);
		const float Unit = FMath::FRand();
		EXPECT_TRUE(Unit >= 0.0f && Unit <= 1.0f);
	}
}

TEST(MathTests, VectorOperations)
{
	const FVector A(1.0, 2.0, 3.0);
	const FVector B(4.0, -5.0, 6.0);
	EXPECT_EQ(A + B, FVector(5.0, -3.0, 9.0));
	EXPECT_EQ(A * 2.0, FVector(2.0, 4.0, 6.0));
	EXPECT_EQ(2.0 * A, A * 2.0);
	// The bar is the dot product: 1*4 + 2*(-5) + 3*6 = 12.
	EXPECT_EQ(A | B, 12.0);
	EXPECT_EQ(FVector::CrossProduct(FVector::ForwardVector, FVector::RightVector), FVector::UpVector);
	EXPECT_DOUBLE_EQ(FVector(3.0, 4.0, 0.0).Size(), 5.0);
	EXPECT_DOUBLE_EQ(FVector::Dist(FVector::ZeroVector, FVector(0.0, 0.0, -2.0)), 2.0);
	EXPECT_TRUE(FVector(0.0, 3.0, 4.0).GetSafeNormal().Equals(FVector(0.0, 0.6, 0.8)));
	// A zero vector has no direction. GetSafeNormal answers with zero instead of dividing by the
	// length, and Normalize reports the same case by returning false.
	EXPECT_EQ(FVector::ZeroVector.GetSafeNormal(), FVector::ZeroVector);
	FVector Zero = FVector::ZeroVector;
	EXPECT_FALSE(Zero.Normalize());
	EXPECT_TRUE(FVector(1.0, 0.0, 0.0).RotateAngleAxis(90.0, FVector::UpVector).Equals(FVector(0.0, 1.0, 0.0)));
	EXPECT_EQ(FVector(FVector2D(1.0, 2.0), 3.0), A);

	const FVector2D Offset(3.0, -4.0);
	EXPECT_DOUBLE_EQ(Offset.Size(), 5.0);
	EXPECT_EQ(Offset * 2.0, FVector2D(6.0, -8.0));
	EXPECT_EQ(FVector2D(FIntPoint(7, 8)), FVector2D(7.0, 8.0));
	// Converting to an integer point rounds to the nearest whole number, whereas FIntVector,
	// tested further down, cuts the fraction off.
	EXPECT_EQ(FVector2D(2.6, -2.6).IntPoint(), FIntPoint(3, -3));

	const FVector3f Single(1.0f, 2.0f, 3.0f);
	EXPECT_EQ(FVector(Single), A);
	// FVector and FVector2D hold doubles (3 * 8 and 2 * 8 bytes) and FVector3f floats (3 * 4),
	// with no padding.
	static_assert(sizeof(FVector) == 24 && sizeof(FVector3f) == 12 && sizeof(FVector2D) == 16);

	FVector Parsed;
	// The text form has three decimals, so the exact comparison after the round trip works because
	// the components of B are whole numbers.
	EXPECT_TRUE(Parsed.InitFromString(B.ToString()));
	EXPECT_EQ(Parsed, B);
	// All three components are required; text without Z is refused.
	EXPECT_FALSE(Parsed.InitFromString(TEXT("X=1 Y=2")));
	EXPECT_EQ(Utf8(A.ToString()), "X=1.000 Y=2.000 Z=3.000");
}

TEST(MathTests, RotatorsAndQuaternionsConvertBothWays)
{
	// Arguments are pitch, yaw, roll. The pitches stay short of 90 degrees either way, so the same
	// angles can be expected back from the quaternion.
	const FRotator Rotators[] = {
		FRotator(0.0, 0.0, 0.0),
		FRotator(10.0, 20.0, 30.0),
		FRotator(-45.0, 170.0, -120.0),
		FRotator(89.0, -90.0, 0.0),
		FRotator(0.0, 180.0, 0.0),
	};
	for (const FRotator& Rotator : Rotators)
	{
		const FQuat Quat(Rotator);
		EXPECT_NEAR(Quat.Size(), 1.0, 1e-12);
		EXPECT_TRUE(Quat.Rotator().Equals(Rotator, 1e-6)) << Utf8(Rotator.ToString()) << " came back as " << Utf8(Quat.Rotator().ToString());
		const FVector Probe(1.0, 2.0, 3.0);
		EXPECT_TRUE(Rotator.RotateVector(Probe).Equals(Quat.RotateVector(Probe), 1e-9));
		EXPECT_TRUE(Quat.UnrotateVector(Quat.RotateVector(Probe)).Equals(Probe, 1e-9));
	}

	// Gimbal lock: pitch 90 keeps only the difference of yaw and roll.
	const FRotator Locked = FQuat(FRotator(90.0, 30.0, 10.0)).Rotator();
	EXPECT_NEAR(Locked.Pitch, 90.0, 1e-6);
	// The yaw and roll that come back need not be the 30 and 10 put in, so the orientations are
	// compared instead of the angles.
	EXPECT_TRUE(FQuat(Locked).Equals(FQuat(FRotator(90.0, 30.0, 10.0)), 1e-6));

	EXPECT_TRUE(FRotator(0.0, 90.0, 0.0).RotateVector(FVector::ForwardVector).Equals(FVector::RightVector));
	EXPECT_TRUE(FRotator(90.0, 0.0, 0.0).RotateVector(FVector::ForwardVector).Equals(FVector::UpVector));
	EXPECT_TRUE(FRotator(0.0, 0.0, 90.0).RotateVector(FVector::RightVector).Equals(FVector::DownVector)) << "positive roll turns the right axis down, as in the engine";
	EXPECT_TRUE(FRotator(30.0, 45.0, 0.0).Vector().Equals(FQuat(FRotator(30.0, 45.0, 0.0)).GetForwardVector()));
	EXPECT_TRUE(FVector(1.0, 1.0, 0.0).Rotation().Equals(FRotator(0.0, 45.0, 0.0)));

	// A * B applies B first.
	const FQuat Yaw(FVector::UpVector, UE_DOUBLE_HALF_PI);
	const FQuat Roll(FVector::ForwardVector, UE_DOUBLE_HALF_PI);
	const FVector Probe(0.0, 1.0, 0.0);
	EXPECT_TRUE((Yaw * Roll).RotateVector(Probe).Equals(Yaw.RotateVector(Roll.RotateVector(Probe)), 1e-9));
	EXPECT_FALSE((Yaw * Roll).Equals(Roll * Yaw));
	EXPECT_TRUE((Yaw * Yaw.Inverse()).IsIdentity(1e-12));
	// Equality has to accept both signs, since a computation may arrive at either one.
	EXPECT_TRUE(FQuat::Identity.Equals(FQuat(0.0, 0.0, 0.0, -1.0))) << "q and -q are the same rotation";
	EXPECT_TRUE(FQuat::FindBetweenNormals(FVector::ForwardVector, FVector::UpVector).RotateVector(FVector::ForwardVector).Equals(FVector::UpVector));
	EXPECT_TRUE(FQuat::Slerp(FQuat::Identity, Yaw, 0.5).Equals(FQuat(FVector::UpVector, UE_DOUBLE_HALF_PI / 2.0), 1e-9));

	struct FAxisCase
	{
		double In;
		double Normalized;
		double Clamped;
	};
	// NormalizeAxis brings an angle into the range above -180 up to 180, ClampAxis into 0 up to
	// but not including 360. So 190 becomes -170 or stays, -45 stays or becomes 315, and -180
	// becomes 180 in both.
	const FAxisCase AxisCases[] = {{190.0, -170.0, 190.0}, {-190.0, 170.0, 170.0}, {180.0, 180.0, 180.0}, {-180.0, 180.0, 180.0}, {720.0, 0.0, 0.0}, {-45.0, -45.0, 315.0}};
	for (const FAxisCase& Case : AxisCases)
	{
		EXPECT_DOUBLE_EQ(FRotator::NormalizeAxis(Case.In), Case.Normalized) << Case.In;
		EXPECT_DOUBLE_EQ(FRotator::ClampAxis(Case.In), Case.Clamped) << Case.In;
	}
	EXPECT_TRUE(FRotator(0.0, 360.0, -720.0).Equals(FRotator::ZeroRotator));
	// Euler vectors hold roll, pitch, yaw in X, Y, Z, so (1, 2, 3) turns into pitch 2, yaw 3, roll
	// 1.
	EXPECT_EQ(FRotator::MakeFromEuler(FVector(1.0, 2.0, 3.0)), FRotator(2.0, 3.0, 1.0));
}

TEST(MathTests, TransformsScaleRotateTranslateAndInvert)
{
	const FTransform Identity;
	EXPECT_EQ(Identity.GetRotation(), FQuat(0.0, 0.0, 0.0, 1.0));
	EXPECT_EQ(Identity.GetLocation(), FVector::ZeroVector);
	EXPECT_EQ(Identity.GetScale3D(), FVector(1.0));
	EXPECT_TRUE(FTransform::Identity.Equals(Identity));

	const FTransform Placed(FRotator(0.0, 90.0, 0.0), FVector(10.0, 20.0, 30.0), FVector(2.0, 2.0, 2.0));
	// Scale comes first, then rotation, then translation: (1, 0, 0) grows to (2, 0, 0), yaw 90
	// turns it to (0, 2, 0), and the location brings it to (10, 22, 30). TransformVector leaves
	// the last step out.
	EXPECT_TRUE(Placed.TransformPosition(FVector(1.0, 0.0, 0.0)).Equals(FVector(10.0, 22.0, 30.0)));
	EXPECT_TRUE(Placed.TransformVector(FVector(1.0, 0.0, 0.0)).Equals(FVector(0.0, 2.0, 0.0)));
	EXPECT_TRUE(Placed.InverseTransformPosition(FVector(10.0, 22.0, 30.0)).Equals(FVector(1.0, 0.0, 0.0)));
	EXPECT_TRUE(Placed.Rotator().Equals(FRotator(0.0, 90.0, 0.0)));

	const FTransform Tilted(FRotator(15.0, -40.0, 70.0), FVector(-3.0, 4.0, 5.0), FVector(1.0, 0.5, 3.0));
	const FVector Point(7.0, -8.0, 9.0);
	EXPECT_TRUE(Tilted.InverseTransformPosition(Tilted.TransformPosition(Point)).Equals(Point, 1e-9)) << "exact even for non-uniform scale";

	// A * B applies A, then B. Like the engine's, the composition is exact for uniform scales.
	const FTransform Turned(FRotator(15.0, -40.0, 70.0), FVector(-3.0, 4.0, 5.0), FVector(1.5));
	const FTransform Composed = Placed * Turned;
	EXPECT_TRUE(Composed.TransformPosition(Point).Equals(Turned.TransformPosition(Placed.TransformPosition(Point)), 1e-9));
	// Guards the order itself: if both products gave the same point, the check above could not
	// tell A * B from B * A.
	EXPECT_FALSE((Turned * Placed).TransformPosition(Point).Equals(Composed.TransformPosition(Point), 1e-3));
	EXPECT_TRUE(Placed.Inverse().TransformPosition(Placed.TransformPosition(Point)).Equals(Point, 1e-9));
	EXPECT_TRUE((Placed * Placed.Inverse()).Equals(FTransform::Identity, 1e-9));
	// Taking Turned back off the product leaves the transform that was applied first.
	EXPECT_TRUE(Composed.GetRelativeTransform(Turned).Equals(Placed, 1e-9));

	FTransform Edited;
	Edited.SetLocation(FVector(1.0, 2.0, 3.0));
	Edited.SetRotation(FQuat(FRotator(0.0, 45.0, 0.0)));
	Edited.SetScale3D(FVector(0.0, 1.0, 1.0));
	EXPECT_EQ(Edited.GetTranslation(), FVector(1.0, 2.0, 3.0));
	EXPECT_FALSE(Edited.InverseTransformPosition(FVector(5.0, 5.0, 5.0)).ContainsNaN()) << "a zero scale inverts to zero";
	EXPECT_FALSE(Edited.Inverse().ContainsNaN());
}

TEST(MathTests, ColoursKeepTheEngineByteOrderAndConvertThroughSRGB)
{
	// Each channel has its own value, so a swapped pair shows up in every layout below.
	const FColor Color(0x11, 0x22, 0x33, 0x44);
	uint8 Bytes[4];
	std::memcpy(Bytes, &Color, 4);
	EXPECT_EQ(Bytes[0], 0x33) << "B first";
	EXPECT_EQ(Bytes[1], 0x22);
	EXPECT_EQ(Bytes[2], 0x11);
	EXPECT_EQ(Bytes[3], 0x44) << "A last";
	// The four bytes 33 22 11 44 read as a little-endian integer give 0x44112233, the same as
	// packed ARGB.
	EXPECT_EQ(Color.DWColor(), 0x44112233u);
	EXPECT_EQ(Color.ToPackedARGB(), 0x44112233u);
	EXPECT_EQ(Color.ToPackedRGBA(), 0x11223344u);
	EXPECT_EQ(FColor(0x44112233u), Color);
	EXPECT_EQ(Utf8(Color.ToHex()), "11223344");
	// Six digits leave alpha at FF, three digits are doubled one by one (f0a becomes FF00AA), and
	// text that is not hex gives the default colour.
	EXPECT_EQ(FColor::FromHex(TEXT("#112233")), FColor(0x11, 0x22, 0x33, 0xFF));
	EXPECT_EQ(FColor::FromHex(TEXT("f0a")), FColor(0xFF, 0x00, 0xAA));
	EXPECT_EQ(FColor::FromHex(TEXT("zz")), FColor());

	// Runs through all 256 byte values, because a rounding slip in either conversion might hit
	// just a few of them.
	for (int32 Value = 0; Value < 256; ++Value)
	{
		const uint8 Byte = static_cast<uint8>(Value);
		const FColor Original(Byte, Byte, Byte, Byte);
		EXPECT_EQ(FLinearColor(Original).ToFColor(true), Original) << Value;
		EXPECT_EQ(Original.ReinterpretAsLinear().ToFColor(false), Original) << Value;
	}
	EXPECT_NEAR(FLinearColor(FColor(128, 0, 0)).R, 0.2158605f, 1e-6f);
	// Out-of-range channels are clamped to 0 and 255, and 0.5 comes out as 127, not 128.
	EXPECT_EQ(FLinearColor(2.0f, -1.0f, 0.5f).ToFColor(false), FColor(255, 0, 127));

	// The HSV result reuses the colour type: R holds the hue in degrees, G the saturation and B
	// the value, which is why blue is 240, 1, 1 below.
	const FLinearColor Hsv = FLinearColor(1.0f, 0.0f, 0.0f).LinearRGBToHSV();
	EXPECT_FLOAT_EQ(Hsv.R, 0.0f);
	EXPECT_TRUE(FLinearColor(0.0f, 0.0f, 1.0f).HSVToLinearRGB().Equals(FLinearColor::White));
	EXPECT_TRUE(FLinearColor(0.0f, 1.0f, 1.0f).HSVToLinearRGB().Equals(FLinearColor::Red));
	EXPECT_TRUE(FLinearColor(240.0f, 1.0f, 1.0f).HSVToLinearRGB().Equals(FLinearColor::Blue));
}

TEST(MathTests, IntegerPointsAndVectors)
{
	const FIntPoint Point(3, 4);
	EXPECT_EQ(Point + FIntPoint(1, 1), FIntPoint(4, 5));
	EXPECT_EQ(Point * 2, FIntPoint(6, 8));
	EXPECT_EQ(Point.Size(), 5);
	EXPECT_EQ(FIntPoint::NoneValue, FIntPoint(-1, -1));
	EXPECT_EQ(FIntPoint::DivideAndRoundUp(FIntPoint(7, 8), 2), FIntPoint(4, 4));
	EXPECT_EQ(FIntVector(FVector(1.9, -1.9, 0.0)), FIntVector(1, -1, 0));
	EXPECT_EQ(Utf8(Point.ToString()), "X=3 Y=4");

	TMap<FIntPoint, int32> Cells;
	Cells.Add(FIntPoint(1, 2), 1);
	// The same two numbers swapped must stay a separate key, even if both points were to hash
	// alike.
	Cells.Add(FIntPoint(2, 1), 2);
	EXPECT_EQ(Cells.FindRef(FIntPoint(1, 2)), 1);
	EXPECT_EQ(Cells.Num(), 2);
}
