// Compares three.js's Euler.setFromRotationMatrix with ToEulerAnglesAccurate on the
// records orvix-euler-accuracy writes (per order: 16 floats of the matrix row by row,
// then the three angles). This library's row-vector matrix, read column by column, is
// the column-vector matrix three.js uses, and its order XYZ (X applied first) is
// three.js's 'ZYX' (likewise YZX is 'XZY', ZXY is 'YXZ').
//
//   cd <folder where `npm install three` ran> && node <this file> records.bin
import { createRequire } from 'module';
import { readFileSync } from 'fs';
import { join } from 'path';
// three is looked up from the current folder, not from this file's.
const require = createRequire(join(process.cwd(), 'index.js'));
const THREE = require('three');

const [file] = process.argv.slice(2);
const data = new Float32Array(readFileSync(file).buffer);
const count = data.length / (3 * 19);
const orders = [['XYZ', 'ZYX'], ['YZX', 'XZY'], ['ZXY', 'YXZ']];
const m = new THREE.Matrix4();
const e = new THREE.Euler();
const back = new THREE.Matrix4();
const wrap = (a) => Math.abs(Math.atan2(Math.sin(a), Math.cos(a)));
console.log('order  angles differ (rad)  three.js round trip  ours vs three.js round trip');
for (let o = 0; o < 3; ++o) {
  let worstAngle = 0;
  let worstThree = 0;
  let worstOurs = 0;
  for (let n = 0; n < count; ++n) {
    const base = (o * count + n) * 19;
    m.fromArray(data, base);
    e.setFromRotationMatrix(m, orders[o][1]);
    const ours = [data[base + 16], data[base + 17], data[base + 18]];
    // Away from the lock the decomposition is unique, so the angles must agree.
    const middle = o === 0 ? e.y : (o === 1 ? e.z : e.x);
    if (Math.abs(middle) < 1.5) {
      worstAngle = Math.max(worstAngle, wrap(e.x - ours[0]), wrap(e.y - ours[1]), wrap(e.z - ours[2]));
    }
    back.makeRotationFromEuler(e);
    const ours3 = new THREE.Matrix4().makeRotationFromEuler(new THREE.Euler(ours[0], ours[1], ours[2], orders[o][1]));
    for (const i of [0, 1, 2, 4, 5, 6, 8, 9, 10]) {
      worstThree = Math.max(worstThree, Math.abs(back.elements[i] - data[base + i]));
      worstOurs = Math.max(worstOurs, Math.abs(ours3.elements[i] - data[base + i]));
    }
  }
  console.log(`${orders[o][0]}    ${worstAngle.toExponential(2)}             ${worstThree.toExponential(2)}              ${worstOurs.toExponential(2)}`);
}
