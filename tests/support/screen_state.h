// Reads what is on the screen from an answer to the playtest command `state`.
#pragma once

#include "playtest/playtest.h"

namespace tg {

inline std::vector<std::string> TextsOf(const Json& state) { return state["texts"]; }

// The names of the controls that a finger can reach.
inline std::vector<std::string> ControlsOf(const Json& state) {
  std::vector<std::string> names;
  for (const Json& control : state["controls"]) names.push_back(control["name"]);
  return names;
}

// Null unless a finger can reach it.
inline Json FindControl(const Json& state, const std::string& name) {
  for (const Json& control : state["controls"]) {
    if (control["name"] == name) return control;
  }
  return nullptr;
}

}  // namespace tg
