/*
 * Tests the way from a screen position to a texture coordinate: deprojection through the camera,
 * line traces against boxes and meshes, and the UV lookup on the triangle hit. The trace tests
 * share a fixture that gives each of them its own world and a rooted two-triangle quad; they spawn
 * primitives, trace through the world and compare the hit record with values worked out by hand.
 * Separate tests cover reading the physics setting from configuration, the refusal of inconsistent
 * mesh geometry and the reference counting of a texture's CPU copy.
 */
#include "Camera/PlayerCameraManager.h"
#include "Components/BoxComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/CollisionQueryParams.h"
#include "Engine/GameViewportClient.h"
#include "Engine/HitResult.h"
#include "Engine/LocalPlayer.h"
#include "Engine/StaticMesh.h"
#include "Engine/Texture2D.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "Kismet/GameplayStatics.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/EngineTestEnvironment.h"
#include "Misc/OutputDeviceRedirector.h"
#include "PhysicsEngine/PhysicsSettings.h"
#include "Tests/TestWorld.h"
#include "UObject/Package.h"

#include <gtest/gtest.h>

namespace
{
	// Collects log output for as long as it lives. The arrays run in parallel, so entry i of both
	// describes the same message. The destructor must unregister the device, or GLog would go on
	// writing to a dead object.
	struct FLogCapture : public FOutputDevice
	{
		FLogCapture() { GLog->AddOutputDevice(this); }
		~FLogCapture() override { GLog->RemoveOutputDevice(this); }
		void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override
		{
			Lines.Add(FString(V));
			Verbosities.Add(Verbosity);
		}
		TArray<FString> Lines;
		TArray<ELogVerbosity::Type> Verbosities;
	};

	void ExpectNear(const FVector& Actual, const FVector& Expected, double Tolerance = 1e-6)
	{
		EXPECT_NEAR(Actual.X, Expected.X, Tolerance);
		EXPECT_NEAR(Actual.Y, Expected.Y, Tolerance);
		EXPECT_NEAR(Actual.Z, Expected.Z, Tolerance);
	}

	// GoogleTest builds a new fixture per test. World is a member, so it is destroyed after
	// TearDown has run: the quad is out of the root set by the time the world's destructor
	// collects garbage.
	class FCollisionTraceTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			Quad = NewObject<UStaticMesh>(GetTransientPackage(), TEXT("SM_TraceQuad"));
			// A 100 x 100 quad in the YZ plane, U along +Y and V along -Z.
			ASSERT_TRUE(Quad->SetGeometry({FVector3f(0, -50, 50), FVector3f(0, 50, 50), FVector3f(0, 50, -50), FVector3f(0, -50, -50)}, {0, 1, 2, 0, 2, 3},
				{{FVector2f(0, 0), FVector2f(1, 0), FVector2f(1, 1), FVector2f(0, 1)}}));
			// The collector does not see the plain Quad pointer, so rooting is what keeps the mesh
			// alive between uses.
			Quad->AddToRoot();
		}

		void TearDown() override
		{
			// The flag sits on the class default object, which outlives the fixture; left on, it
			// would change the outcome of the test that expects it off.
			UPhysicsSettings::Get()->bSupportUVFromHitResults = false;
			Quad->RemoveFromRoot();
		}

		// Makes the primitive the root of a new actor. With no parent above it, its relative
		// location, rotation and scale are also its world transform, so tests can reason in world
		// units.
		template<class T>
		T* SpawnPrimitive(const FVector& Location)
		{
			AActor* Actor = World->SpawnActor<AActor>();
			T* Primitive = NewObject<T>(Actor);
			Actor->SetRootComponent(Primitive);
			Primitive->RegisterComponent();
			Primitive->SetRelativeLocation(Location);
			return Primitive;
		}

		// Asks for both object types unless told otherwise. The tests rely on ObjectTypeQuery1
		// finding the meshes, which keep the default ECC_WorldStatic, and passing over boxes set
		// to ECC_WorldDynamic.
		bool Trace(FHitResult& Hit, const FVector& Start, const FVector& End, std::initializer_list<EObjectTypeQuery> Types = {ObjectTypeQuery1, ObjectTypeQuery2})
		{
			TArray<TEnumAsByte<EObjectTypeQuery>> ObjectTypes;
			for (EObjectTypeQuery Type : Types)
			{
				ObjectTypes.Add(Type);
			}
			return World->LineTraceSingleByObjectType(Hit, Start, End, FCollisionObjectQueryParams(ObjectTypes), FCollisionQueryParams::DefaultQueryParam);
		}

		FTestWorld World;
		UStaticMesh* Quad = nullptr;
	};
}

TEST_F(FCollisionTraceTest, ScreenPositionsDeprojectThroughTheCamera)
{
	// The refusals below go in order, supplying one missing piece at a time: player, viewport
	// client, viewport size, camera. Each failure thus has a single new cause.
	APlayerController* Controller = World->SpawnActor<APlayerController>();
	FVector Origin;
	FVector Direction;
	EXPECT_FALSE(Controller->DeprojectScreenPositionToWorld(10.0f, 10.0f, Origin, Direction)) << "no player";

	ULocalPlayer* LocalPlayer = NewObject<ULocalPlayer>(GetTransientPackage());
	Controller->Player = LocalPlayer;
	EXPECT_FALSE(Controller->DeprojectScreenPositionToWorld(10.0f, 10.0f, Origin, Direction)) << "no viewport client";
	LocalPlayer->ViewportClient = NewObject<UGameViewportClient>(LocalPlayer);
	EXPECT_FALSE(Controller->DeprojectScreenPositionToWorld(10.0f, 10.0f, Origin, Direction)) << "viewport without a size";
	LocalPlayer->ViewportClient->SetViewportSize(FVector2D(800.0, 400.0));
	EXPECT_FALSE(Controller->DeprojectScreenPositionToWorld(10.0f, 10.0f, Origin, Direction)) << "no camera";

	Controller->PlayerCameraManager = World->SpawnActor<APlayerCameraManager>();
	Controller->PlayerCameraManager->SetViewPoint(FVector(10.0, 20.0, 30.0), FRotator(0.0, 90.0, 0.0), 90.0f);
	// The pixel (400, 200) is the centre of the 800 x 400 viewport, so the ray is the view axis
	// itself; a yaw of 90 turns it from +X to +Y.
	ASSERT_TRUE(Controller->DeprojectScreenPositionToWorld(400.0f, 200.0f, Origin, Direction));
	ExpectNear(Origin, FVector(10.0, 20.0, 30.0));
	ExpectNear(Direction, FVector(0.0, 1.0, 0.0));
	// With a 90-degree field of view the left edge lies 45 degrees off the view axis, the top edge less.
	ASSERT_TRUE(Controller->DeprojectScreenPositionToWorld(0.0f, 0.0f, Origin, Direction));
	// At distance 1 the half width is tan(45) = 1 and the half height 1 * 400 / 800 = 0.5. Looking
	// along +Y, left is world +X, which gives (1, 1, 0.5) before normalizing.
	ExpectNear(Direction, FVector(1.0, 1.0, 0.5).GetSafeNormal());
}

TEST_F(FCollisionTraceTest, TraceFindsTheNearestQueryablePrimitiveOfAnAskedType)
{
	// The box stands in front of the quad on the same line, so the nearer one must win whenever
	// both may be hit.
	UBoxComponent* Box = SpawnPrimitive<UBoxComponent>(FVector(300.0, 0.0, 0.0));
	Box->SetBoxExtent(FVector(10.0));
	Box->SetCollisionObjectType(ECC_WorldDynamic);
	UStaticMeshComponent* Far = SpawnPrimitive<UStaticMeshComponent>(FVector(500.0, 0.0, 0.0));
	Far->SetStaticMesh(Quad);

	FHitResult Hit;
	ASSERT_TRUE(Trace(Hit, FVector(0.0), FVector(1000.0, 0.0, 0.0)));
	EXPECT_EQ(Hit.GetComponent(), Box);
	EXPECT_EQ(Hit.GetActor(), Box->GetOwner());
	EXPECT_TRUE(Hit.bBlockingHit);
	// The near face lies at 300 - 10 = 290, and on a trace of length 1000 that is time 0.29.
	ExpectNear(Hit.Location, FVector(290.0, 0.0, 0.0));
	ExpectNear(Hit.Normal, FVector(-1.0, 0.0, 0.0));
	EXPECT_FLOAT_EQ(Hit.Time, 0.29f);
	EXPECT_FLOAT_EQ(Hit.Distance, 290.0f);
	// A box has no triangles, so there is no face to report; the UV lookup later depends on this
	// being told apart from a mesh hit.
	EXPECT_EQ(Hit.FaceIndex, INDEX_NONE);
	ExpectNear(Hit.TraceEnd, FVector(1000.0, 0.0, 0.0));

	// Only the asked object types count, and only collision that answers queries.
	ASSERT_TRUE(Trace(Hit, FVector(0.0), FVector(1000.0, 0.0, 0.0), {ObjectTypeQuery1}));
	EXPECT_EQ(Hit.GetComponent(), Far);
	const struct
	{
		ECollisionEnabled::Type Collision;
		bool bHitsBox;
	} Cases[] = {
		{ECollisionEnabled::NoCollision, false},
		{ECollisionEnabled::QueryOnly, true},
		{ECollisionEnabled::PhysicsOnly, false},
		{ECollisionEnabled::ProbeOnly, false},
		{ECollisionEnabled::QueryAndProbe, true},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(static_cast<int>(Case.Collision));
		Box->SetCollisionEnabled(Case.Collision);
		ASSERT_TRUE(Trace(Hit, FVector(0.0), FVector(1000.0, 0.0, 0.0)));
		// When the box does not answer queries, the trace goes on to the quad behind it. The trace
		// therefore succeeds in every case, and only the component tells whether the box was hit.
		EXPECT_EQ(Hit.GetComponent() == Box, Case.bHitsBox);
	}

	// A miss leaves the default record with the trace's ends.
	EXPECT_FALSE(Trace(Hit, FVector(0.0), FVector(0.0, 1000.0, 0.0)));
	EXPECT_FALSE(Hit.bBlockingHit);
	EXPECT_EQ(Hit.GetComponent(), nullptr);
	// Time is a fraction of the trace, so 1 means it ran its full length unobstructed.
	EXPECT_EQ(Hit.Time, 1.0f);
	ExpectNear(Hit.TraceEnd, FVector(0.0, 1000.0, 0.0));
	// An empty type list matches nothing, although both primitives lie on this line and answer
	// queries.
	EXPECT_FALSE(Trace(Hit, FVector(0.0), FVector(1000.0, 0.0, 0.0), {}));
}

TEST_F(FCollisionTraceTest, BoxHitsFollowItsTransformAndReportAStartInside)
{
	UBoxComponent* Box = SpawnPrimitive<UBoxComponent>(FVector(0.0, 200.0, 0.0));
	Box->SetBoxExtent(FVector(10.0, 20.0, 5.0));
	Box->SetRelativeRotation(FRotator(0.0, 90.0, 0.0));
	Box->SetRelativeScale3D(FVector(2.0));
	Box->SetCollisionObjectType(ECC_WorldDynamic);

	// Turned a quarter round and doubled, the box's X extent of 10 spans 20 along world Y.
	FHitResult Hit;
	ASSERT_TRUE(Trace(Hit, FVector(0.0), FVector(0.0, 1000.0, 0.0)));
	// The doubled X extent reaches 20 towards the start, so the face is at 200 - 20 = 180.
	ExpectNear(Hit.Location, FVector(0.0, 180.0, 0.0));
	ExpectNear(Hit.Normal, FVector(0.0, -1.0, 0.0));
	EXPECT_FALSE(Hit.bStartPenetrating);
	// The Y extent of 20, doubled and turned, spans 40 along world X, so a trace at X = 45 passes
	// beside the box. Without the rotation or the scale the expected spans would differ.
	EXPECT_FALSE(Trace(Hit, FVector(45.0, 0.0, 0.0), FVector(45.0, 1000.0, 0.0)));

	// Starting at the box's centre counts as a hit at once, with time 0 and the penetration flag
	// set.
	ASSERT_TRUE(Trace(Hit, FVector(0.0, 200.0, 0.0), FVector(0.0, 1000.0, 0.0)));
	EXPECT_TRUE(Hit.bStartPenetrating);
	EXPECT_EQ(Hit.Time, 0.0f);
}

TEST_F(FCollisionTraceTest, CollisionUVInterpolatesTheHitTriangleOfATransformedMesh)
{
	UPhysicsSettings::Get()->bSupportUVFromHitResults = true;
	UStaticMeshComponent* Mesh = SpawnPrimitive<UStaticMeshComponent>(FVector(0.0, 400.0, 0.0));
	Mesh->SetStaticMesh(Quad);
	Mesh->SetRelativeRotation(FRotator(0.0, 90.0, 0.0));
	Mesh->SetRelativeScale3D(FVector(1.0, 2.0, 1.0));

	// Turned to face -Y and stretched to 200 wide: its local +Y, where U grows, now points to world -X.
	FHitResult Hit;
	ASSERT_TRUE(Trace(Hit, FVector(-50.0, 0.0, 25.0), FVector(-50.0, 1000.0, 25.0)));
	EXPECT_EQ(Hit.GetComponent(), Mesh);
	ExpectNear(Hit.Location, FVector(-50.0, 400.0, 25.0));
	ExpectNear(Hit.Normal, FVector(0.0, -1.0, 0.0));
	EXPECT_NEAR(Hit.Distance, 400.0f, 1e-3);
	FVector2D UV;
	ASSERT_TRUE(UGameplayStatics::FindCollisionUV(Hit, 0, UV));
	// World X of -50 is local Y of 50 / 2 = 25, so U = (25 + 50) / 100 = 0.75. Height is not
	// scaled, so V = (50 - 25) / 100 = 0.25.
	EXPECT_NEAR(UV.X, 0.75, 1e-9);
	EXPECT_NEAR(UV.Y, 0.25, 1e-9);

	// From the other side the same point is hit, its normal turned to the trace.
	FHitResult Back;
	ASSERT_TRUE(Trace(Back, FVector(-50.0, 1000.0, 25.0), FVector(-50.0, 0.0, 25.0)));
	ExpectNear(Back.Normal, FVector(0.0, 1.0, 0.0));
	// Triangles are hit from both sides. The point lies off the quad's diagonal, inside the first
	// triangle, so the face index is not a toss-up between the two.
	EXPECT_EQ(Back.FaceIndex, Hit.FaceIndex);
}

TEST_F(FCollisionTraceTest, CollisionUVRefusesHitsWithoutAMeshFaceOrChannel)
{
	UPhysicsSettings::Get()->bSupportUVFromHitResults = true;
	UStaticMeshComponent* Mesh = SpawnPrimitive<UStaticMeshComponent>(FVector(100.0, 0.0, 0.0));
	Mesh->SetStaticMesh(Quad);
	FHitResult MeshHit;
	ASSERT_TRUE(Trace(MeshHit, FVector(0.0), FVector(1000.0, 0.0, 0.0)));
	UBoxComponent* Box = SpawnPrimitive<UBoxComponent>(FVector(0.0, 100.0, 0.0));
	Box->SetCollisionObjectType(ECC_WorldDynamic);
	FHitResult BoxHit;
	ASSERT_TRUE(Trace(BoxHit, FVector(0.0), FVector(0.0, 1000.0, 0.0)));
	ASSERT_EQ(BoxHit.GetComponent(), Box);

	FHitResult NoFace = MeshHit;
	// The quad's triangles are 0 and 1, so 2 is the first index past the end.
	NoFace.FaceIndex = 2;
	FHitResult NegativeFace = MeshHit;
	NegativeFace.FaceIndex = INDEX_NONE;
	const struct
	{
		const char* What;
		FHitResult Hit;
		// The quad carries one UV channel, number 0, so both 1 and -1 are out of range.
		int32 Channel;
	} Cases[] = {
		{"no component", FHitResult(), 0},
		{"a box", BoxHit, 0},
		{"a face the mesh lacks", NoFace, 0},
		{"no face", NegativeFace, 0},
		{"a UV channel the mesh lacks", MeshHit, 1},
		{"a negative channel", MeshHit, -1},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		FVector2D UV(7.0, 7.0);
		EXPECT_FALSE(UGameplayStatics::FindCollisionUV(Case.Hit, Case.Channel, UV));
	}
	// MeshHit was recorded while the mesh was set. The component is still there but its mesh is
	// gone, so the lookup has to check the component's present state, not just the hit record.
	Mesh->SetStaticMesh(nullptr);
	FVector2D UV;
	EXPECT_FALSE(UGameplayStatics::FindCollisionUV(MeshHit, 0, UV)) << "component without a mesh";
}

TEST_F(FCollisionTraceTest, CollisionUVNeedsTheProjectSettingAndSaysSo)
{
	UStaticMeshComponent* Mesh = SpawnPrimitive<UStaticMeshComponent>(FVector(100.0, 0.0, 0.0));
	Mesh->SetStaticMesh(Quad);
	FHitResult Hit;
	ASSERT_TRUE(Trace(Hit, FVector(0.0), FVector(1000.0, 0.0, 0.0)));

	// Attached only after the trace, so that messages from the setup do not enter the count.
	FLogCapture Log;
	FVector2D UV;
	EXPECT_FALSE(UGameplayStatics::FindCollisionUV(Hit, 0, UV));
	ASSERT_EQ(Log.Lines.Num(), 1);
	EXPECT_TRUE(Log.Lines[0] == TEXT("Calling FindCollisionUV but 'Support UV From Hit Results' is not enabled in project settings. This is required for finding UV for collision results."));
	EXPECT_EQ(Log.Verbosities[0], ELogVerbosity::Warning);

	UPhysicsSettings::Get()->bSupportUVFromHitResults = true;
	// The same hit now succeeds without a new trace: the setting is consulted at lookup time, and
	// the unchanged line count shows that success logs nothing.
	EXPECT_TRUE(UGameplayStatics::FindCollisionUV(Hit, 0, UV));
	EXPECT_EQ(Log.Lines.Num(), 1);
}

TEST(PhysicsSettingsTest, SupportForUVsComesFromTheEngineConfiguration)
{
	FEngineTestEnvironment Environment;
	ASSERT_TRUE(Environment.IsValid());
	ASSERT_TRUE(Environment.WriteProjectFile(TEXT("Config/DefaultEngine.ini"), TEXT("[/Script/Engine.PhysicsSettings]\nbSupportUVFromHitResults=True\n")));
	FString EngineIni;
	ASSERT_TRUE(FConfigCacheIni::LoadGlobalIniFile(EngineIni, TEXT("Engine"), nullptr, true));
	// Settings are read in PostInitProperties, so the file must be loaded before the object is
	// made. A new object is checked, which leaves the shared one from Get untouched.
	UPhysicsSettings* Settings = NewObject<UPhysicsSettings>(GetTransientPackage());
	EXPECT_TRUE(Settings->bSupportUVFromHitResults);
}

TEST(StaticMeshTest, GeometryMustHoldTogether)
{
	UStaticMesh* Mesh = NewObject<UStaticMesh>(GetTransientPackage());
	const TArray<FVector3f> Positions = {FVector3f(0, 0, 0), FVector3f(1, 0, 0), FVector3f(0, 1, 0)};
	const TArray<FVector2f> UVs = {FVector2f(0, 0), FVector2f(1, 0), FVector2f(0, 1)};
	// This valid triangle is the baseline that the refused calls must not disturb.
	ASSERT_TRUE(Mesh->SetGeometry(Positions, {0, 1, 2}, {UVs}));

	const struct
	{
		const char* What;
		TArray<uint32> Indices;
		TArray<TArray<FVector2f>> Channels;
	} Refused[] = {
		{"indices not in threes", {0, 1}, {UVs}},
		{"an index past the positions", {0, 1, 3}, {UVs}},
		{"a channel short of coordinates", {0, 1, 2}, {UVs, {FVector2f(0, 0)}}},
	};
	for (const auto& Case : Refused)
	{
		SCOPED_TRACE(Case.What);
		EXPECT_FALSE(Mesh->SetGeometry(Positions, Case.Indices, Case.Channels));
		// A refused call leaves the earlier geometry in place. The last case offers two channels,
		// so a count of 1 shows that not even its valid first part was taken over in addition.
		EXPECT_EQ(Mesh->GetNumTriangles(), 1);
		EXPECT_EQ(Mesh->GetNumUVChannels(), 1);
	}
}

TEST(TextureTest, OnlyCPUAvailableTexturesHandOutTheirCopy)
{
	UTexture2D* Texture = NewObject<UTexture2D>(GetTransientPackage());
	Texture->Availability = ETextureAvailability::CPU;
	EXPECT_FALSE(Texture->GetCPUCopy()) << "no copy held";

	TArray<uint8> Pixels = {1, 2, 3, 4};
	const FSharedImageConstRef Image(new FSharedImage(1, 1, Pixels));
	Texture->SetCPUCopy(Image);
	// One reference is held by Image and one by the texture; the pixels themselves are shared, not
	// duplicated.
	EXPECT_EQ(Image->GetRefCount(), 2u);
	{
		// The inner scope limits the life of Copy: the count rises to 3 while it exists and falls
		// back to 2 when it ends.
		const FSharedImageConstRef Copy = Texture->GetCPUCopy();
		EXPECT_EQ(Copy.GetReference(), Image.GetReference());
		EXPECT_EQ(Image->GetRefCount(), 3u);
	}
	EXPECT_EQ(Image->GetRefCount(), 2u);

	// Only the availability changes here; the texture was given no order to drop its image, yet it
	// must no longer hand it out.
	Texture->Availability = ETextureAvailability::GPU;
	EXPECT_FALSE(Texture->GetCPUCopy());
}
