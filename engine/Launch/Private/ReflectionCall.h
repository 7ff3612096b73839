#pragma once

#include "CallArguments.h"
#include "CoreMinimal.h"
#include "Templates/UniquePtr.h"

class FEngineLoop;

// `brevamir call`: runs reflected functions the way the content calls them, through a parameter record and
// ProcessEvent, and prints every output and the return value as "N.Name=Value".
class FReflectionCallConsole
{
public:
	explicit FReflectionCallConsole(FEngineLoop& InEngineLoop);
	~FReflectionCallConsole();
	FReflectionCallConsole(const FReflectionCallConsole&) = delete;
	FReflectionCallConsole& operator=(const FReflectionCallConsole&) = delete;

	// Resolves every call's target and function and reads every value into its parameter record, before any call
	// runs. False, with one line that names the first unknown class, function or parameter or the value that does not
	// parse.
	bool Prepare(const TArray<FCallRequest>& Requests, FString& OutError);

	// Runs the prepared calls in order, printing each one's outputs after it. False, with the reason, when a call has
	// no object to run on because the call its target names handed back None.
	bool Run(FString& OutError);

private:
	struct FPreparedCall;

	bool PrepareTarget(const FCallRequest& Request, FPreparedCall& Call, FString& OutError);
	bool PrepareArgument(const FCallArgument& Argument, FPreparedCall& Call, FString& OutError);
	// The earlier call that "@N" names, or null with the reason.
	FPreparedCall* FindReferencedCall(const FString& Reference, const FPreparedCall& Call, FString& OutError);

	FEngineLoop& EngineLoop;
	TArray<TUniquePtr<FPreparedCall>> Calls;
};
