#pragma once

namespace bw::sandbox {

class Hub;

void AddServices(Hub& hub);

}  // namespace bw::sandbox
