#pragma once

#include <exception>

#include "engine/core.h"
#include "platform/cloud/cloud_backend.h"
#include "platform/network.h"

namespace Platform {

// Serves one request of an embedded service as the network allows. The work is done at once, so a write that
// was started is never lost to a quit; only the answer waits. Work that throws makes a failed answer.
template <class T, class Work>
void AnswerLater(Trouble trouble, CloudCompletion<T> done, Work work) {
  CloudAnswer<T> answer;
  switch (trouble.Kind) {
    case Fault::Silence:
      return;
    case Fault::Cancellation:
      answer.Status = CloudStatus::Cancelled;
      break;
    case Fault::Failure:
      answer = {CloudStatus::Failed, {}, "Unavailable", "The service cannot be reached"};
      break;
    case Fault::None:
      try {
        if constexpr (std::is_same_v<T, std::monostate>) {
          work();
        } else {
          answer.Result = work();
        }
      } catch (const std::exception& error) {
        answer = {CloudStatus::Failed, {}, "Internal", error.what()};
      }
  }
  PostAfter([done = std::move(done), answer = std::move(answer)] { done(answer); }, trouble.DelaySeconds);
}

}  // namespace Platform
