// Where a point of a fruit is in the world: pressed against what it touches, and spread out like a
// wing while it glides. The normal is given in the model's space and returned in the world's.
vec3 Deformed(vec3 point, inout vec3 normal) {
  vec3 up = _HitNormal.xyz;
  float soft = min(_Falloff, 1.0);
  float squash = clamp(_SquishPower * length(WorldVector(vec3(1, 0, 0))), -0.5, 1.2) * soft;
  float toGround = clamp(-dot(_HitPoint.xyz, up), 0.0, 0.6);
  float height = dot(point, up) + toGround;
  vec3 sideways = point - up * dot(point, up);
  // It bulges most near the ground; the two falloffs say how soon the bulge fades.
  float bulge = 0.3 * min(_fixFalloff, 1.0) + 0.25 / (1.0 + _Falloff * height * height);
  point += sideways * (squash * bulge * dot(up, up)) - up * (height * squash * 0.5);
  normal = WorldNormal(normal + up * (dot(normal, up) * squash * 1.5));

  float bank = clamp(_DirectionRotation, -1.0, 1.0) * 0.5;
  vec3 wingUp = vec3(sin(bank), cos(bank), 0.0);
  vec3 offset = WorldVector(point);
  float fly = _FlyInfluence * soft;
  offset = offset * (1.0 + 0.35 * fly) - wingUp * (dot(offset, wingUp) * 0.8 * fly);
  return WorldPoint(vec3(0.0)) + offset;
}
