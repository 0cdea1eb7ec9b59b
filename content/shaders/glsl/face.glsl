// A face drawn from distances on a decal, whose colour is that of the irises. It blinks by itself,
// strains while the fruit is squashed, and winces during a hit (when "_ShadowOpacity" is 0).
VARYING vec2 vPoint;
VARYING vec4 vIrisAndFog;
flat VARYING vec3 vMood;  // how shut the eyes are, the wince, where the pupils look

#ifdef VERTEX
#include "squish.glsl"
void main() {
  vec3 normal = aNormal;
  vec3 world = Deformed(aPosition, normal);
  float time = uTime.y + _Brow * 7.0 + _Smile * 3.0;
  float blink = max(0.0, 1.0 - abs(mod(time, 3.7) - 3.5) * 9.0) * step(0.001, uTime.y);
  float wince = max(step(_ShadowOpacity, 0.01), step(0.55, _SquishPower));
  vMood = vec3(min(blink * 1.6, 1.0), wince, clamp(sin(uTime.y * 0.9) * 3.0, -1.0, 1.0));
  vPoint = aUv * 2.0 - 1.0;
  vIrisAndFog = vec4(aColor.rgb, clamp(FogAt(world), 0.0, 1.0));
  // A little nearer than it lies, or the skin would show through between its vertices.
  world += ToEye(world) * length(WorldVector(vec3(0.012, 0, 0)));
  gl_Position = uViewProjection * vec4(world, 1.0);
}
#else
const vec3 kInk = vec3(0.2, 0.08, 0.08);
const vec3 kWhite = vec3(1.0, 0.99, 0.96);
const float kLine = 0.036;
vec4 paint = vec4(0.0);
float pixel;

void Fill(float distance, vec3 color) {
  paint = mix(paint, vec4(color, 1.0), clamp(0.5 - distance / pixel, 0.0, 1.0));
}

float Oval(vec2 p, vec2 radii) { return (length(p / radii) - 1.0) * min(radii.x, radii.y); }

float Stroke(vec2 p, vec2 from, vec2 to) {
  vec2 along = to - from;
  return length(p - from - along * clamp(dot(p - from, along) / dot(along, along), 0.0, 1.0));
}

// A line that bends up at both ends by `curl`.
float Arc(vec2 p, float halfWidth, float curl) {
  float x = clamp(p.x, -halfWidth, halfWidth);
  float bend = curl / (halfWidth * halfWidth);
  float slope = 2.0 * bend * x;
  return length(vec2(p.x - x, (p.y - bend * x * x) * inversesqrt(1.0 + slope * slope)));
}

// `p` is mirrored, so that +x points away from the nose; `side` undoes that.
void OpenEye(vec2 p, float side) {
  vec2 radii = vec2(0.27, 0.33) * _EyeSize;
  float lid = p.y - radii.y * (1.0 - 2.0 * max(_Lid, vMood.x * 0.8)) - p.x * _Brow * 0.9 *
              step(0.01, _Lid);
  float eye = max(Oval(p, radii), lid);
  vec2 lash = radii * vec2(0.85, 0.5 - _Lid * 1.2);
  if (_Lashes > 0.5) {
    Fill(Stroke(p, lash, lash + vec2(0.14, 0.06)) - 0.028, kInk);
    Fill(Stroke(p, lash + vec2(-0.06, 0.08), lash + vec2(0.04, 0.19)) - 0.028, kInk);
  }
  Fill(eye - kLine, kInk);
  Fill(eye, _EyeColor.rgb);
  vec2 look = p - vec2(-0.035 * step(0.01, _EyeGap) + side * vMood.z * 0.035, -0.025);
  vec2 iris = radii * _Pupil;
  Fill(max(eye, Oval(look, iris)), kInk);
  Fill(max(eye, max(Oval(look, iris - 0.02), -Oval(look - vec2(0.0, iris.y * 0.22), iris * 0.8))),
       vIrisAndFog.rgb);
  look.x *= side;
  Fill(max(eye, length(look - iris * vec2(-0.36, 0.36)) - iris.x * 0.36), kWhite);
  Fill(max(eye, length(look - iris * vec2(0.4, -0.3)) - iris.x * 0.16), kWhite);
}

void Eye(vec2 p, float side) {
  if (vMood.y > 0.5) {
    Fill(Stroke(vec2(p.x, abs(p.y)), vec2(-0.17, 0.0), vec2(0.19, 0.18)) - 0.058, kInk);
  } else if (vMood.x > 0.95 || side * _Wink > 0.5) {
    Fill(Arc(p - vec2(0.0, 0.04), 0.22, -0.12) - 0.052, kInk);
  } else {
    OpenEye(p, side);
  }
  vec2 brow = p - vec2(0.0, 0.33 * _EyeSize * (1.0 - 1.5 * _Lid) + 0.15);
  if (_Brow != 0.0) Fill(Arc(vec2(brow.x, brow.y - brow.x * _Brow), 0.17, -0.03) - 0.045, kInk);
}

void Mouth(vec2 p) {
  float open = max(_Open, vMood.y * 0.2);
  float smile = mix(_Smile, -0.08, vMood.y);
  p.y -= p.x * _Smirk;
  if (open == 0.0) {
    p.y += 0.08;
    float lip = p.y - smile * p.x * p.x / (_MouthWidth * _MouthWidth);
    float tooth = max(max(abs(abs(p.x) - _Teeth.y) - 0.055, lip), -lip - 0.13);
    if (_Teeth.x > 0.0) {
      Fill(tooth - 0.024, kInk);
      Fill(tooth, kWhite);
    }
    Fill(Arc(p, _MouthWidth, smile) - 0.042, kInk);
    return;
  }
  float lip = p.y - smile * p.x * p.x / (_MouthWidth * _MouthWidth);
  float mouth = smile == 0.0 ? Oval(p + vec2(0.0, open * 0.5), vec2(_MouthWidth, open * 0.6))
                             : max(Oval(p - vec2(0.0, smile), vec2(_MouthWidth, open + smile)), lip);
  Fill(mouth - kLine, kInk);
  Fill(mouth, _MouthColor.rgb);
  Fill(max(mouth, Oval(p + vec2(-0.03, open), vec2(_MouthWidth * 0.62, open * 0.5))),
       _TongueColor.rgb);
  float teeth = -lip - _Teeth.x + (_Teeth.y > 0.0 ? abs(abs(p.x) - _Teeth.y) * 2.0 : 0.0);
  if (_Teeth.x > 0.0) Fill(max(mouth, teeth), kWhite);
}

void main() {
  pixel = length(fwidth(vPoint)) * 0.75;
  vec2 mirrored = vec2(abs(vPoint.x), vPoint.y);
  float cheek = smoothstep(0.03, -0.03, Oval(mirrored - vec2(0.7, -0.27), vec2(0.19, 0.12)));
  paint = vec4(_Blush.rgb, 1.0) * (_Blush.a * cheek);
  Eye(mirrored - vec2(_EyeGap, 0.2), vPoint.x < 0.0 ? -1.0 : 1.0);
  Mouth(vPoint + vec2(0.0, 0.33 * _EyeSize));
  oColor = vec4(mix(paint.rgb, uFogColor.rgb * paint.a, vIrisAndFog.a), paint.a);
}
#endif
