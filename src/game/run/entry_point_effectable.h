// What the components of a rolling body do when a market gate or a truck takes the body in.
#pragma once

namespace tg {

class IEntryPointEffectable {
 public:
  virtual void EnteredEntryPointResponse() = 0;
  // Undoes the entry, so that the run can go on.
  virtual void LeftEntryPointResponse() = 0;

 protected:
  ~IEntryPointEffectable() = default;
};

}  // namespace tg
