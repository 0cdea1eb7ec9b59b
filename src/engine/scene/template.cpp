/*
 * Turns authored node trees into objects, and text inside them into references and bound calls. A
 * build makes every object and component first and reads component fields second; meanwhile
 * treeBeingBuilt marks the root at which outward searches stop. Instantiate builds in the
 * workshop, settles the root's pose and only then moves it under its real parent. Action text is
 * resolved to a target and a call once, when it is read, and Invoke later runs the stored calls.
 */
#include "engine/scene/template.h"

#include <unordered_map>

#include "engine/base/lasting.h"
#include "engine/base/strings.h"
#include "engine/scene/lifecycle.h"

namespace tg {
namespace {

Lasting<std::map<std::string, ComponentType, std::less<>>> componentTypes;
const SceneObject* treeBeingBuilt = nullptr;

// A capital first letter marks a component; every other key is a property or `children`.
bool NamesComponent(const Node& entry) { return entry.key[0] >= 'A' && entry.key[0] <= 'Z'; }

// A second component of one class is written "Class#2".
ComponentType* FindComponentType(std::string_view key) {
  // "Light#2" is cut to "Light"; without a '#', find gives npos and the whole key is looked up.
  const auto type = componentTypes->find(key.substr(0, key.find('#')));
  return type == componentTypes->end() ? nullptr : &type->second;
}

// Makes all objects and components first, so that any field may refer to any of them.
class TreeBuilder {
 public:
  SceneObject* Build(const Node& tree, const std::string& name, SceneObject& parent) {
    SceneObject* root = AddObject(tree, name, parent);
    // The former value is put back below, so a build that starts while another is reading its
    // fields does not lose the outer one's limit.
    const SceneObject* outer = std::exchange(treeBeingBuilt, root);
    for (const auto& [component, node] : unread) ReadComponent(*component, *node);
    treeBeingBuilt = outer;
    return root;
  }

 private:
  SceneObject* AddObject(const Node& node, const std::string& name, SceneObject& parent) {
    SceneObject* object = Lifecycle::AddDormant(parent);
    object->SetName(name);
    // Starts from the parent's layer, which a `layer` key below may override. Children are added
    // after that loop, so they take over the final layer.
    object->SetLayer(parent.GetLayer());
    if (!node.IsMap() && !node.IsNull()) Fields::Error(node, "an object needs a map");
    for (const Node& entry : node.items) {
      if (NamesComponent(entry)) {
        AddComponent(*object, entry);
      } else if (!entry.IsNull() && entry.key != "children") {
        SetProperty(*object, entry);
      }
    }
    for (const Node& child : ItemsOf(node["children"])) {
      if (!child.IsNull()) AddObject(child, "Object", *object);
    }
    return object;
  }

  template <class T>
  static T Read(const Node& node) {
    Fields fields(node);
    T value{};
    ReadValue(fields, node, value);
    return value;
  }

  static void SetProperty(SceneObject& object, const Node& entry) {
    const std::string& key = entry.key;
    if (key == "name") return object.SetName(Read<std::string>(entry));
    if (key == "position") return object.SetLocalPosition(Read<Vector3>(entry));
    if (key == "rotation") return object.SetLocalRotation(Read<Quaternion>(entry));
    if (key == "scale") return object.SetLocalScale(Read<Vector3>(entry));
    if (key == "active") return Lifecycle::SetDormantActive(object, Read<bool>(entry));
    if (key == "layer") return object.SetLayer(Read<Layer>(entry));
    if (key == "tag") return object.SetTag(Read<std::string>(entry));
    Fields::Error(entry, "unknown property of an object");
  }

  void AddComponent(SceneObject& object, const Node& entry) {
    const ComponentType* type = FindComponentType(entry.key);
    if (!type) return Fields::Error(entry, "unknown component");
    // Writing `false` in place of the fields leaves the component out. The type is looked up
    // first, so a misspelt name is an error even then.
    if (entry.text == "false") return;
    std::unique_ptr<Component> component = type->create();
    // Both pointers are used only in the second pass, so the node must stay in place until Build
    // ends. Moving the unique_ptr below does not move the component itself.
    unread.emplace_back(component.get(), &entry);
    Lifecycle::AddDormant(object, std::move(component));
  }

  static void ReadComponent(Component& component, const Node& node) {
    Fields fields(node, component.Object());
    bool enabled = true;
    FIELD(enabled);
    component.SetEnabled(enabled);
    component.Describe(fields);
    // Comes after Describe, which names the component's own keys; any earlier they would still
    // count as unknown.
    fields.RefuseUnknownKeys();
  }

  std::vector<std::pair<Component*, const Node*>> unread;
};

// Gives null at the root of the tree being built, so that a search never climbs out of the
// template into the workshop around it.
SceneObject* Outwards(const SceneObject* object) {
  return object == treeBeingBuilt ? nullptr : object->Parent();
}

// Keeps the line, file and key of `place`, so an error about a part of the text still points at
// the authored entry. Empty text becomes a null node.
Node WithText(const Node& place, std::string_view text) {
  const auto kind = text.empty() ? Node::Kind::Null : Node::Kind::Scalar;
  return {kind, place.line, place.file, place.key, std::string(text)};
}

// The nearest component of that class: on the object or an ancestor, else below them.
Component* FindNearest(SceneObject* from, const ComponentType& type) {
  const auto isWanted = [&](const auto& component) { return type.includes(*component); };
  for (SceneObject* object = from; object; object = Outwards(object)) {
    const auto found = std::ranges::find_if(object->Components(), isWanted);
    if (found != object->Components().end()) return found->get();
  }
  // Widens step by step: everything below `from`, then below its parent, and so on outwards, so a
  // close relative wins over a distant one. Inactive objects count too.
  for (SceneObject* object = from; object; object = Outwards(object)) {
    const auto below = object->GetComponentsInChildren<Component>(Inactive::Include);
    if (const auto found = std::ranges::find_if(below, isWanted); found != below.end())
      return *found;
  }
  return nullptr;
}

// What every object can be told to do.
struct ObjectOperations {
  SceneObject* object;

  void Describe(Fields& fields) {
    fields.Operation("SetActive", object, &SceneObject::SetActive);
    fields.Operation("Destroy", object, &SceneObject::Destroy);
  }
};

void ReadAction(Fields& fields, const Node& node, ActionList& list) {
  std::string_view text = node.text;
  std::string_view argumentText;
  // "Hall:Door.Open(0.5)" gives the argument "0.5" and leaves "Hall:Door.Open"; the colon then
  // splits off the object "Hall". The argument has to go first, or a colon or dot inside it could
  // be taken for a separator.
  if (const size_t open = text.find('('); open != text.npos && text.ends_with(')')) {
    argumentText = text.substr(open + 1, text.size() - open - 2);
    text = text.substr(0, open);
  }
  SceneObject* object = fields.Scope();
  if (const size_t colon = text.rfind(':'); colon != text.npos) {
    object = ResolveObject(fields, WithText(node, text.substr(0, colon)));
    text.remove_prefix(colon + 1);
  }
  if (!object || text.empty()) return Fields::Error(node, "cannot bind '" + node.text + "'");

  const size_t dot = text.find('.');
  const Node argument = WithText(node, argumentText);
  // Without a dot, `dot` is npos and `dot + 1` wraps round to 0, so the whole text, such as
  // "Destroy", is the operation's name.
  Fields binder(text.substr(dot + 1), argument, fields.Scope());
  const Tracked* target = object;
  if (dot == text.npos) {
    ObjectOperations{object}.Describe(binder);
  } else {
    const ComponentType* type = FindComponentType(text.substr(0, dot));
    Component* component = type ? FindNearest(object, *type) : nullptr;
    if (!component) return Fields::Error(node, "no component for '" + node.text + "'");
    binder.Operation("SetEnabled", component, &Component::SetEnabled);
    // The same Describe that reads a component's fields also offers its operations; the binder was
    // given the one name to look for.
    component->Describe(binder);
    // The action is tied to the component, so it lapses when that component goes, even if the
    // object remains.
    target = component;
  }
  std::function<void()> call = binder.TakeBound();
  if (!call) return Fields::Error(node, "unknown operation '" + node.text + "'");
  list.Add(target, std::move(call));
}

SceneObject* BuildInWorkshop(const Template* source) {
  if (source) return BuildCopy(*source, Lifecycle::Workshop());
  LogError("There is no template to instantiate");
  return nullptr;
}

}  // namespace

bool RegisterComponentType(const char* name, ComponentType type) {
  // For a name already taken, emplace keeps the first type and this returns false.
  return componentTypes->emplace(name, type).second;
}

void Template::Describe(Fields& fields) {
  tree = fields.Source();
  fields.ClaimAll();
}

void Template::OnLoaded(Fields&) {
  // Component fields are read only when a copy is built, so building one here lets a bake report
  // mistakes in a template that nothing instantiates.
  if (Fields::IsBaking()) Prototype();
}

const SceneObject* Template::Prototype() const {
  // Built on first use and then kept, so a later SwitchOffChildren does not alter it.
  if (!prototype) prototype = Lifecycle::Detach(*BuildCopy(*this, Lifecycle::Workshop()));
  return prototype.get();
}

void Template::SwitchOffChildren(std::string_view childName) const {
  Node* children = tree.Find("children");
  if (!children) return;
  for (Node& child : children->items) {
    if (child["name"].text == childName) child.Set("active", Node::Scalar("false"));
  }
}

// Looks at the authored keys only: the template may be the very one that is being built.
bool Template::RootCarries(bool (*isWanted)(const Component&)) const {
  return std::ranges::any_of(tree.items, [&](const Node& entry) {
    const ComponentType* type = FindComponentType(entry.key);
    // The component made here exists only for the test: it is never attached to an object and is
    // destroyed when the expression ends.
    return type && isWanted(*type->create());
  });
}

SceneObject* BuildCopy(const Template& source, SceneObject* parent) {
  return TreeBuilder().Build(source.tree, source.Name(), *parent);
}

SceneObject* Instantiate(const Template* source, SceneObject* parent) {
  SceneObject* object = BuildInWorkshop(source);
  if (object) object->SetParent(parent, Keep::LocalPose);
  return object;
}

SceneObject* Instantiate(const Template* source, const Vector3& position,
                         const Quaternion& rotation, SceneObject* parent) {
  SceneObject* object = BuildInWorkshop(source);
  if (!object) return nullptr;
  // The move to the parent keeps local values, so the world pose is converted first. Under an
  // unrotated, unscaled parent at (10, 0, 0), the position (12, 0, 0) becomes (2, 0, 0).
  object->SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
  object->SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
  object->SetParent(parent, Keep::LocalPose);
  return object;
}

void ActionList::Invoke() const {
  // A copy, because an action may change the list.
  for (const Action& action : std::vector(actions)) {
    // Tested just before each call, since an earlier action in the same run may have destroyed
    // this target.
    if (action.target) action.call();
  }
}

void ActionList::Add(const Tracked* target, std::function<void()> call) {
  actions.push_back({target, std::move(call)});
}

SceneObject* ResolveObject(Fields& fields, const Node& node) {
  SceneObject* scope = fields.Scope();
  if (scope && node.text == ".") return scope;
  // The root of the tree being built has no parent to offer, so there ".." goes on to the search
  // by name.
  if (scope && node.text == ".." && Outwards(scope)) return Outwards(scope);
  for (SceneObject* object = scope; object; object = Outwards(object)) {
    if (SceneObject* found = object->Find(node.text)) return found;
    if (object->Name() == node.text) return object;
  }
  Fields::Error(node, "no object '" + node.text + "' in this template");
  return nullptr;
}

void ReadValue(Fields& fields, const Node& node, ActionList& list) {
  for (const Node& item : ItemsOf(node)) {
    if (!item.IsNull()) ReadAction(fields, item, list);
  }
}

void ReadValue(Fields& fields, const Node& node, Ref<SceneObject>& value) {
  value = ResolveObject(fields, node);
}

void ReadValue(Fields& fields, const Node& node, LayerMask& mask) {
  std::vector<Layer> layers;
  ReadValue(fields, node, layers);
  // Emptied first, so the authored list replaces the field's default rather than adding to it.
  mask = {};
  for (Layer layer : layers) mask.bits |= LayerMask(layer).bits;
}

REGISTER_ASSET(Template);
REGISTER_ASSET(Scene);

}  // namespace tg
