/*
 * Checks the attachment tree of scene components and what depends on it: visibility, refusal of
 * loops and survival of garbage collection. The fixture spawns one actor in a fresh world for each
 * test, and its helper makes named components that have this actor as their outer. Tests that need
 * the state before registration create their components directly.
 */
#include "Components/SceneComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"

#include "Tests/TestWorld.h"
#include "UObject/GarbageCollection.h"

#include <gtest/gtest.h>

namespace
{
	class FSceneComponentTest : public ::testing::Test
	{
	protected:
		// A fatal failure here keeps the test body from running, so the tests use Actor without
		// checking it.
		void SetUp() override
		{
			Actor = World->SpawnActor<AActor>();
			ASSERT_NE(Actor, nullptr);
		}

		// Sets the parent before registering, because registration is the step that enters the
		// component in its parent's child list.
		USceneComponent* MakeComponent(const TCHAR* Name, USceneComponent* Parent)
		{
			USceneComponent* Component = NewObject<USceneComponent>(Actor, Name);
			Component->SetupAttachment(Parent);
			Component->RegisterComponent();
			return Component;
		}

		FTestWorld World;
		AActor* Actor = nullptr;
	};
}

TEST_F(FSceneComponentTest, RegisteredChildrenAreListedByTheirParentInOrder)
{
	USceneComponent* Root = MakeComponent(TEXT("Root"), nullptr);
	USceneComponent* A = MakeComponent(TEXT("A"), Root);
	USceneComponent* B = MakeComponent(TEXT("B"), Root);
	USceneComponent* Grandchild = MakeComponent(TEXT("Grandchild"), A);

	ASSERT_EQ(Root->GetAttachChildren().Num(), 2);
	EXPECT_EQ(Root->GetAttachChildren()[0], A);
	EXPECT_EQ(Root->GetAttachChildren()[1], B);
	EXPECT_EQ(Grandchild->GetAttachParent(), A);
	EXPECT_TRUE(Grandchild->IsAttachedTo(Root));
	EXPECT_FALSE(Root->IsAttachedTo(Grandchild));

	TArray<USceneComponent*> Descendants;
	Root->GetChildrenComponents(true, Descendants);
	EXPECT_EQ(Descendants.Num(), 3);
	// The same array is passed again without being emptied; a count of 2 rather than 5 shows that
	// the call replaces its contents.
	Root->GetChildrenComponents(false, Descendants);
	EXPECT_EQ(Descendants.Num(), 2);
}

TEST_F(FSceneComponentTest, AttachmentThatWouldCloseALoopIsRefused)
{
	USceneComponent* Root = MakeComponent(TEXT("Root"), nullptr);
	USceneComponent* Child = MakeComponent(TEXT("Child"), Root);

	// Attaching a component to itself is the shortest possible loop.
	USceneComponent* Loose = NewObject<USceneComponent>(Actor, TEXT("Loose"));
	Loose->SetupAttachment(Loose);
	EXPECT_EQ(Loose->GetAttachParent(), nullptr);

	// Root is registered, and it would also hang below its own child.
	Root->SetupAttachment(Child);
	EXPECT_EQ(Root->GetAttachParent(), nullptr);

	// Hiding with propagation must still end on a tree that was refused a loop.
	Root->SetVisibility(false, true);
	EXPECT_FALSE(Child->IsVisible());
}

TEST_F(FSceneComponentTest, VisibilityPropagatesOnlyWhenAsked)
{
	USceneComponent* Root = MakeComponent(TEXT("Root"), nullptr);
	USceneComponent* Child = MakeComponent(TEXT("Child"), Root);
	USceneComponent* Grandchild = MakeComponent(TEXT("Grandchild"), Child);

	EXPECT_TRUE(Root->IsVisible());

	// Without the second argument only the component's own flag changes. IsVisible reports that
	// flag and does not look at the parents.
	Root->SetVisibility(false);
	EXPECT_FALSE(Root->IsVisible());
	EXPECT_TRUE(Child->IsVisible());
	EXPECT_TRUE(Grandchild->IsVisible());

	// Propagation reaches the whole tree even when the root's own flag does not change.
	Root->SetVisibility(false, true);
	EXPECT_FALSE(Child->IsVisible());
	EXPECT_FALSE(Grandchild->IsVisible());

	// Showing the child alone changes neither its own child nor its parent, so a visible component
	// may sit under a hidden one.
	Child->SetVisibility(true);
	EXPECT_TRUE(Child->IsVisible());
	EXPECT_FALSE(Grandchild->IsVisible());
	EXPECT_FALSE(Root->IsVisible());
}

TEST_F(FSceneComponentTest, PropagationBeforeRegistrationReachesOnlyTheComponent)
{
	// A parent lists its children only once they register, as in an actor's constructor.
	USceneComponent* Parent = NewObject<USceneComponent>(Actor, TEXT("Parent"));
	USceneComponent* Child = NewObject<USceneComponent>(Actor, TEXT("Child"));
	Child->SetupAttachment(Parent);
	// Propagation is asked for, but the parent's child list is still empty, so the child keeps its
	// visible default.
	Parent->SetVisibility(false, true);

	EXPECT_FALSE(Parent->IsVisible());
	EXPECT_TRUE(Child->IsVisible());
	EXPECT_EQ(Parent->GetAttachChildren().Num(), 0);
}

TEST_F(FSceneComponentTest, PrimitiveDefaultsAndCollision)
{
	UStaticMeshComponent* Mesh = NewObject<UStaticMeshComponent>(Actor, TEXT("Mesh"));
	EXPECT_TRUE(Mesh->CastShadow);
	EXPECT_EQ(Mesh->GetCollisionEnabled(), ECollisionEnabled::QueryAndPhysics);

	Mesh->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	EXPECT_EQ(Mesh->GetCollisionEnabled(), ECollisionEnabled::NoCollision);
}

TEST_F(FSceneComponentTest, ComponentsHeldOnlyByTheirActorAndParentSurviveCollection)
{
	// Neither reference is a reflected property: the actor and the parent report them to the collector.
	USceneComponent* Root = MakeComponent(TEXT("Root"), nullptr);
	Actor->SetRootComponent(Root);
	// Weak pointers do not keep their objects alive, so they show whether the collector removed
	// them.
	TWeakObjectPtr<USceneComponent> Child = MakeComponent(TEXT("Child"), Root);
	// Loose is neither attached nor registered. Being created with the actor as its outer is
	// enough to be listed by it, hence the component count of 3 below.
	TWeakObjectPtr<USceneComponent> Loose = NewObject<USceneComponent>(Actor, TEXT("Loose"));

	CollectGarbage(RF_NoFlags);
	ASSERT_TRUE(Child.IsValid());
	ASSERT_TRUE(Loose.IsValid());
	EXPECT_EQ(Root->GetAttachChildren()[0], Child.Get());
	EXPECT_EQ(Actor->GetComponents().Num(), 3);
}
