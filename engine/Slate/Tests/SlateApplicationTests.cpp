/*
 * Checks the application object itself: its creation and shutdown, its users and their cursors,
 * the frame tick, the input pre-processors and modal windows. A recording processor and logging
 * probes write to one list, which shows who saw a frame or an event and in which order. Processors
 * come before widgets, and one that consumes an event ends its journey. Several tests change the
 * registrations from inside a callback, so the application must cope with its list changing during
 * a pass.
 */
#include "SlateTestFixture.h"

namespace
{
	// Writes down what it is offered and consumes what it is told to.
	class FRecordingProcessor : public IInputProcessor
	{
	public:
		// Keeps a reference to the log, not a copy, so the log has to outlive the processor.
		FRecordingProcessor(std::string InName, std::vector<std::string>& InLog)
			: Name(MoveTemp(InName)), Log(InLog)
		{
		}

		virtual void Tick(const float DeltaTime, FSlateApplication& SlateApp, TSharedRef<ICursor> Cursor) override
		{
			// Everything is recorded before the callback runs, so OnTick sees a count that
			// includes the current tick.
			++Ticks;
			LastDeltaTime = DeltaTime;
			LastCursor = Cursor;
			Log.push_back(Name + ".Tick");
			if (OnTick)
			{
				OnTick();
			}
		}

		virtual bool HandleKeyDownEvent(FSlateApplication& SlateApp, const FKeyEvent& InKeyEvent) override { return Note("KeyDown"); }
		virtual bool HandleKeyUpEvent(FSlateApplication& SlateApp, const FKeyEvent& InKeyEvent) override { return Note("KeyUp"); }
		virtual bool HandleAnalogInputEvent(FSlateApplication& SlateApp, const FAnalogInputEvent& InAnalogInputEvent) override { return Note("Analog"); }
		virtual bool HandleMouseMoveEvent(FSlateApplication& SlateApp, const FPointerEvent& MouseEvent) override { return Note("Move"); }
		virtual bool HandleMouseButtonDownEvent(FSlateApplication& SlateApp, const FPointerEvent& MouseEvent) override { return Note("Down"); }
		virtual bool HandleMouseButtonUpEvent(FSlateApplication& SlateApp, const FPointerEvent& MouseEvent) override { return Note("Up"); }

		std::string Name;
		std::vector<std::string>& Log;
		// Returned by each event handler; true keeps the event from later processors and from
		// widgets.
		bool bConsumes = false;
		int32 Ticks = 0;
		// Negative until the first tick, so a check for zero or more also fails when no tick
		// arrived.
		float LastDeltaTime = -1.0f;
		TSharedPtr<ICursor> LastCursor;
		// Run inside the frame's pass over the processors, which lets a test unregister one or
		// close a window midway.
		TFunction<void()> OnTick;
		TFunction<void()> OnEvent;

	private:
		// Logs first, then runs the callback, and reads bConsumes last, so a callback could still
		// change the answer.
		bool Note(const char* Event)
		{
			Log.push_back(Name + "." + Event);
			if (OnEvent)
			{
				OnEvent();
			}
			return bConsumes;
		}
	};

	class FSlateApplicationTest : public FSlateTest
	{
	protected:
		// Creates a processor that writes to the shared log and fails the test if it is refused.
		// Without an index it goes to the end.
		TSharedRef<FRecordingProcessor> Register(const char* Name, int32 Index = INDEX_NONE)
		{
			const TSharedRef<FRecordingProcessor> Processor = MakeShared<FRecordingProcessor>(Name, Log);
			EXPECT_TRUE(App().RegisterInputPreProcessor(Processor, Index));
			return Processor;
		}

		std::vector<std::string> Log;
	};
}

// A plain test without the fixture, because it has to begin while no application exists.
TEST(SlateApplicationLifetimeTests, CreatedOnceQueriedAndShutDown)
{
	EXPECT_FALSE(FSlateApplication::IsInitialized());
	const TSharedRef<FSlateApplication> Application = FSlateApplication::Create();
	EXPECT_TRUE(FSlateApplication::IsInitialized());
	EXPECT_EQ(&FSlateApplication::Get(), &Application.Get());

	const TSharedPtr<FSlateUser> CursorUser = Application->GetUser(FSlateApplication::CursorUserIndex);
	ASSERT_TRUE(CursorUser.IsValid()) << "the cursor user exists from the start";
	EXPECT_EQ(CursorUser->GetCursor(), Application->GetPlatformCursor());

	FSlateApplication::Shutdown();
	// The local reference still holds the old object, so this reports whether an application is
	// current, not whether one is alive.
	EXPECT_FALSE(FSlateApplication::IsInitialized());
	// Shutting down twice is allowed, and a new application can be created afterwards.
	FSlateApplication::Shutdown();
	FSlateApplication::Create();
	EXPECT_TRUE(FSlateApplication::IsInitialized());
	FSlateApplication::Shutdown();
}

TEST_F(FSlateApplicationTest, UsersHaveTheirOwnCursors)
{
	EXPECT_FALSE(App().GetUser(1).IsValid());
	const TSharedRef<FSlateUser> Second = App().RegisterNewUser(1);
	// Registering an index that is taken returns the existing user, so nothing they hold is lost.
	EXPECT_EQ(App().RegisterNewUser(1), Second);
	EXPECT_EQ(Second->GetUserIndex(), 1);
	ASSERT_TRUE(Second->GetCursor().IsValid());
	// Only the cursor user drives the platform's cursor; others get one of their own, so moving
	// one leaves the other in place.
	EXPECT_NE(Second->GetCursor(), App().GetPlatformCursor());

	Second->SetCursorPosition(FVector2D(5.0, 6.0));
	App().SetCursorPos(FVector2D(7.0, 8.0));
	EXPECT_EQ(FVector2D(Second->GetCursorPosition()), FVector2D(5.0, 6.0));
	EXPECT_EQ(FVector2D(App().GetCursorPos()), FVector2D(7.0, 8.0));

	App().ProcessKeyDownEvent(KeyEvent(EKeys::Enter, 3));
	EXPECT_TRUE(App().GetUser(3).IsValid()) << "input from a new user registers them";

	App().UnregisterUser(1);
	EXPECT_FALSE(App().GetUser(1).IsValid());
	// Asking to remove the cursor user is ignored, whereas user 1 above is really gone.
	App().UnregisterUser(FSlateApplication::CursorUserIndex);
	EXPECT_TRUE(App().GetUser(FSlateApplication::CursorUserIndex).IsValid()) << "the cursor user stays";
}

TEST_F(FSlateApplicationTest, CursorPositionsSitOnWholePixels)
{
	const TSharedRef<FSlateUser> User = App().GetCursorUser();
	// Rounding towards zero would give -2 here, and the pixel at zero would then be twice as wide
	// as its neighbours.
	User->SetCursorPosition(FVector2D(-2.25, 10.75));
	EXPECT_EQ(FVector2D(User->GetCursorPosition()), FVector2D(-3.0, 10.0)) << "rounded down on both sides of zero";
	User->SetCursorPosition(4, -9);
	EXPECT_EQ(FVector2D(User->GetCursorPosition()), FVector2D(4.0, -9.0));
}

TEST_F(FSlateApplicationTest, EachFrameTicksThePreProcessorsThenTheShownWidgets)
{
	std::vector<std::string> WidgetLog;
	const TSharedRef<FRecordingProcessor> Processor = Register("Processor");
	TSharedPtr<SProbe> Probe;
	TSharedPtr<SProbe> CollapsedProbe;
	AddWindow(FVector2D(10.0, 20.0), FVector2D(200.0, 100.0),
		SNew(SCanvas)
		+ SCanvas::Slot().Position(FVector2D(5.0, 5.0)).Size(FVector2D(30.0, 40.0))
		[
			SAssignNew(Probe, SProbe, &Log).Name(TEXT("Shown"))
		]
		+ SCanvas::Slot().Size(FVector2D(30.0, 40.0))
		[
			SAssignNew(CollapsedProbe, SProbe, &Log).Name(TEXT("Collapsed")).Visibility(EVisibility::Collapsed)
		]);
	// Added without being shown, so its probe must not be ticked.
	App().AddWindow(SNew(SWindow).ClientSize(FVector2D(50.0, 50.0))[SNew(SProbe, &Log).Name(TEXT("Unshown"))], false);

	App().Tick();
	// The collapsed probe and the one in the unshown window are both absent.
	EXPECT_EQ(Log, (std::vector<std::string>{"Processor.Tick", "Shown.Tick"}));
	EXPECT_EQ(Processor->Ticks, 1);
	EXPECT_GE(Processor->LastDeltaTime, 0.0f);
	EXPECT_LE(Processor->LastDeltaTime, 1.0f / 8.0f) << "a long stall arrives clamped";
	EXPECT_EQ(Processor->LastCursor, App().GetPlatformCursor());
	// Ticking also stores the desktop geometry: window (10, 20) plus slot (5, 5) gives (15, 25),
	// and the size (30, 40) ends it at (45, 65).
	EXPECT_EQ(Probe->GetCachedGeometry().GetLayoutBoundingRect(), FSlateRect(15.0f, 25.0f, 45.0f, 65.0f));

	App().UnregisterInputPreProcessor(Processor);
	Log.clear();
	App().Tick();
	EXPECT_EQ(Log, (std::vector<std::string>{"Shown.Tick"}));
}

TEST_F(FSlateApplicationTest, PreProcessorsSeeInputFirstInTheirOrder)
{
	EXPECT_FALSE(App().RegisterInputPreProcessor(nullptr));
	const TSharedRef<FRecordingProcessor> Second = Register("Second");
	// An index past the end appends, so 7 puts it right after Second instead of leaving a gap.
	const TSharedRef<FRecordingProcessor> Third = Register("Third", 7);
	// Inserted at the front, which moves Second to 1 and Third to 2.
	const TSharedRef<FRecordingProcessor> First = Register("First", 0);
	EXPECT_FALSE(App().RegisterInputPreProcessor(Second)) << "registered once only";
	EXPECT_EQ(App().FindInputPreProcessor(First), 0);
	EXPECT_EQ(App().FindInputPreProcessor(Third), 2);

	const TSharedRef<SProbe> Probe = SNew(SProbe, &Log).Name(TEXT("Widget")).bFocusable(true);
	AddWindow(FVector2D(0.0, 0.0), FVector2D(100.0, 100.0), Probe);
	App().SetKeyboardFocus(Probe);
	// Drops the probe's FocusReceived, leaving only the key events to compare.
	Log.clear();

	EXPECT_FALSE(App().ProcessKeyDownEvent(KeyEvent(EKeys::Enter)));
	EXPECT_EQ(Log, (std::vector<std::string>{"First.KeyDown", "Second.KeyDown", "Third.KeyDown", "Widget.KeyDown"}));

	// The middle processor consumes, so the checks show both that the one before it still sees the
	// event and that those after it do not.
	Second->bConsumes = true;
	struct FOffer
	{
		const char* What;
		TFunction<bool()> Send;
		const char* Event;
	};
	const FOffer Offers[] = {
		{"key down", []() { return App().ProcessKeyDownEvent(KeyEvent(EKeys::Enter)); }, "KeyDown"},
		{"key up", []() { return App().ProcessKeyUpEvent(KeyEvent(EKeys::Enter)); }, "KeyUp"},
		{"analog", []() { return App().ProcessAnalogInputEvent(StickEvent(EKeys::Gamepad_LeftX, 0.5f)); }, "Analog"},
		{"mouse move", []() { return App().ProcessMouseMoveEvent(MouseAt(FVector2D(5.0, 5.0))); }, "Move"},
		{"mouse down", []() { return App().ProcessMouseButtonDownEvent(nullptr, MouseAt(FVector2D(5.0, 5.0), EKeys::LeftMouseButton)); }, "Down"},
		{"mouse up", []() { return App().ProcessMouseButtonUpEvent(MouseAt(FVector2D(5.0, 5.0), EKeys::LeftMouseButton)); }, "Up"},
	};
	for (const FOffer& Offer : Offers)
	{
		SCOPED_TRACE(Offer.What);
		Log.clear();
		EXPECT_TRUE(Offer.Send());
		EXPECT_EQ(Log, (std::vector<std::string>{std::string("First.") + Offer.Event, std::string("Second.") + Offer.Event})) << "consumed: neither later processors nor widgets see it";
	}

	Log.clear();
	// The flag marks the move as synthetic. The pointer enters the widget only now, because the
	// earlier moves were consumed before they reached it.
	EXPECT_FALSE(App().ProcessMouseMoveEvent(MouseAt(FVector2D(6.0, 6.0)), true));
	EXPECT_EQ(Log, (std::vector<std::string>{"Widget.Enter", "Widget.Move"})) << "made-up moves skip the processors";
}

TEST_F(FSlateApplicationTest, AProcessorRemovedDuringAnEventOrFrameMissesItsTurn)
{
	const TSharedRef<FRecordingProcessor> First = Register("First");
	const TSharedRef<FRecordingProcessor> Second = Register("Second");
	// First runs before Second and removes it while the same event is still being handed round.
	// The callback holds Second strongly, so it survives to be registered again.
	First->OnEvent = [Second]() { App().UnregisterInputPreProcessor(Second); };
	App().ProcessKeyDownEvent(KeyEvent(EKeys::Enter));
	EXPECT_EQ(Log, (std::vector<std::string>{"First.KeyDown"}));

	App().RegisterInputPreProcessor(Second);
	First->OnEvent = nullptr;
	// Held weakly by its own callback, or the two would keep each other alive.
	First->OnTick = [Weak = TWeakPtr<FRecordingProcessor>(First)]() { App().UnregisterInputPreProcessor(Weak.Pin()); };
	Log.clear();
	App().Tick();
	App().Tick();
	// First leaves the list during the first frame, and Second must not be skipped because of it.
	// In the second frame only Second is left.
	EXPECT_EQ(Log, (std::vector<std::string>{"First.Tick", "Second.Tick", "Second.Tick"})) << "a processor may unregister itself";
}

TEST_F(FSlateApplicationTest, ModalWindowsTakeAllInput)
{
	const TSharedRef<SWindow> Main = AddWindow(FVector2D(0.0, 0.0), FVector2D(400.0, 400.0), SNew(SProbe, &Log).Name(TEXT("Main")).bFocusable(true));
	// Adding a window again returns it and leaves the list as it was.
	EXPECT_EQ(App().AddWindow(Main), Main);
	EXPECT_EQ(App().GetTopLevelWindows().Num(), 1) << "added once";
	EXPECT_EQ(App().GetInteractiveTopLevelWindows().Num(), 1);
	EXPECT_FALSE(App().GetActiveModalWindow().IsValid());

	const TSharedRef<SWindow> Modal = SNew(SWindow).ScreenPosition(FVector2D(100.0, 100.0)).ClientSize(FVector2D(100.0, 100.0));
	// With this flag the call returns at once while the window stays modal. The next test leaves
	// it out and waits inside the call.
	App().AddModalWindow(Modal, Main, true);
	EXPECT_TRUE(Modal->IsModalWindow());
	EXPECT_EQ(App().GetActiveModalWindow(), Modal);
	// While a modal window is active it is the only one offered for hit testing, although the main
	// window is still open.
	EXPECT_EQ(App().GetInteractiveTopLevelWindows(), (TArray<TSharedRef<SWindow>>{Modal}));
	EXPECT_EQ(App().GetKeyboardFocusedWidget(), StaticCastSharedRef<SWidget>(Modal)) << "the modal window takes the focus";
	EXPECT_FALSE(App().LocateWindowUnderMouse(FVector2D(10.0, 10.0), App().GetInteractiveTopLevelWindows()).IsValid()) << "the main window takes no input";

	// Only a request: the window stays active and modal until the next Tick carries it out.
	App().RequestDestroyWindow(Modal);
	EXPECT_EQ(App().GetActiveModalWindow(), Modal) << "destroyed at the end of the frame";
	App().Tick();
	EXPECT_FALSE(App().GetActiveModalWindow().IsValid());
	EXPECT_FALSE(Modal->IsVisible());
	EXPECT_EQ(App().GetTopLevelWindows(), (TArray<TSharedRef<SWindow>>{Main}));
	EXPECT_FALSE(App().GetKeyboardFocusedWidget().IsValid()) << "no focus stays in a destroyed window";
}

TEST_F(FSlateApplicationTest, ABlockingModalWindowRunsFramesUntilItIsDestroyed)
{
	const TSharedRef<FRecordingProcessor> Processor = Register("Processor");
	const TSharedRef<SWindow> Modal = SNew(SWindow).ClientSize(FVector2D(10.0, 10.0));
	// Captures a pointer to the counter, not the processor itself, which would otherwise own a
	// callback that owns it.
	Processor->OnTick = [Ticks = &Processor->Ticks, Modal]()
	{
		// Without this request the blocking call below would not return.
		if (*Ticks == 3)
		{
			App().RequestDestroyWindow(Modal);
		}
	};
	// Runs whole frames inside the call, which is how the processor gets its ticks, and comes back
	// once the window is destroyed.
	App().AddModalWindow(Modal, nullptr);
	// Exactly three: the window closes in the frame that asked for it, with no further frame after
	// it.
	EXPECT_EQ(Processor->Ticks, 3);
	EXPECT_FALSE(App().GetActiveModalWindow().IsValid());
}
