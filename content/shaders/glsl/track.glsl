// A chunk's ground: striped lawn with a worn trail, faceted valley sides, and water in the pits.
// The vertices say what is where (game/level/track/track_meshes.h). Every pattern repeats within
// 16 m, so that chunks join.
VARYING vec3 vLight;
VARYING vec3 vGround;
VARYING vec2 vSpot;
VARYING vec3 vTrailWetFog;

#ifdef VERTEX
vec3 Valley(float tone, float rock) {
  vec3 turf = mix(_ValleyLow.rgb, _ValleyHigh.rgb, smoothstep(0.3, 0.62, tone));
  turf = mix(turf, _Field.rgb * (0.4 + tone * 0.9), step(0.63, tone));
  return mix(turf, _Rock.rgb * (0.8 + tone * 0.4), rock);
}

void main() {
  vec3 world = WorldPoint(aPosition);
  float facing = dot(aNormal, uToSun.xyz);
  vLight = mix(uAmbientEquator.rgb, uAmbientSky.rgb, max(aNormal.y, 0.0)) +
           uSunColor.rgb * smoothstep(-0.05, 0.8, facing) + 0.05 * facing;
  vGround = aUv.x > 500.0 ? Valley(aColor.b, aColor.g) : mix(_Lawn.rgb, _Verge.rgb, aColor.b);
  // Bare rock takes the lawn's stripes as strata.
  vSpot = aColor.g > 0.5 ? vec2(700.0, aPosition.y * 2.0 + aPosition.z * 0.5) : aUv;
  vTrailWetFog = vec3(aColor.r * 10.0 + _TrailExtra, aColor.a, FogAt(world));
  gl_Position = uViewProjection * vec4(world, 1.0);
}
#else
// From 1 to 0 and back over each unit.
float Zigzag(float x) { return abs(fract(x) * 2.0 - 1.0); }
float Inside(float distance, float sharpness) { return clamp(0.5 - distance * sharpness, 0.0, 1.0); }

// One dot in some of the cells of a grid; y tells dots apart.
vec2 Dots(float sharpness) {
  vec2 cell = vSpot * 0.75;
  vec2 id = floor(cell);
  vec3 chance = fract(vec3(0.371, 0.613, 0.827) * (id.x * 17.0 + id.y * id.y + id.x * id.y * 3.7));
  vec2 offset = (cell - id - 0.2 - chance.xy * 0.6) * vec2(1.0, 0.7);
  return vec2(Inside(length(offset) - (chance.z - 0.45) * 0.22, sharpness) * step(0.62, chance.z), chance.x);
}

void main() {
  // Pixels to the metre, across and along: edges soften where they would otherwise flicker.
  vec2 sharp = 1.0 / (fwidth(vSpot) + 0.002);
  float across = abs(vSpot.x);
  float onTrack = step(across, 500.0);
  float stripe = Inside(Zigzag((vSpot.y + across * 0.45) / 8.0) - 0.5, sharp.y * 4.0);
  vec3 color = vGround * mix(vec3(1.0), _Stripe.rgb, stripe * step(across, 800.0));

  float scallop = Zigzag(vSpot.y / 4.0 + step(0.0, vSpot.x) * 0.4);
  float edge = across - vTrailWetFog.x - _Scallop * (1.0 - scallop * scallop);
  float dash = Inside(across - 0.16, sharp.x) * Inside(Zigzag(vSpot.y / 8.0) - 0.5, sharp.y * 4.0);
  float rut = Inside(abs(across - 0.7) - 0.4 * Zigzag(vSpot.y / 16.0 + step(0.0, vSpot.x) * 0.3) + 0.16, sharp.x);
  vec3 trail = mix(mix(_Trail.rgb, _Rut.rgb, rut * _Rut.a), _Dash.rgb, dash * _Dash.a);
  trail = mix(_TrailEdge.rgb, trail, Inside(edge + 0.3, sharp.x));
  color = mix(color, trail, Inside(edge, sharp.x));

  vec2 dots = Dots(sharp.y);
  vec3 speck = edge < 0.0 ? _Pebble.rgb : dots.y < 0.6 ? _Daisy.rgb : _Buttercup.rgb;
  color = mix(color, speck, dots.x * onTrack * clamp(sharp.y * 0.25 - 0.3, 0.0, 1.0));

  float wet = vTrailWetFog.y;
  float ripple = step(0.86, Zigzag(vSpot.y * 0.4 + Zigzag(vSpot.x * 0.3 + uTime.x * _RippleSpeed) * 0.3));
  vec3 water = mix(_Water.rgb, vec3(1.0), max(step(wet, 0.42), ripple * 0.35));
  color = mix(color, wet < 0.28 ? _Bank.rgb : water, step(0.06, wet));
  oColor = vec4(mix(color * vLight, uFogColor.rgb, clamp(vTrailWetFog.z, 0.0, 1.0)), 1.0);
}
#endif
