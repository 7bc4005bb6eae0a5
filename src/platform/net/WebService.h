#pragma once
// Downloads in the frame: the transport is polled in phase 1, so a routine waiting on a download
// resumes in the routine phase of the frame that marks it done.
#include "platform/core/RuntimeService.h"

namespace rt {

class WebService : public RuntimeService {
public:
    void frameStart() override;
};

} // namespace rt
