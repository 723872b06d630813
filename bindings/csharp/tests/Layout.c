/* Prints the size of every struct of the C interface and the offset of each field, as
 * "Struct size" and "Struct.Field offset" lines, for the C# binding's layout test. */
#include <OrvixMath/orvix_math.h>

#include <stddef.h>
#include <stdio.h>

#define SIZE(T)     printf(#T " %u\n", (unsigned)sizeof(T))
#define FIELD(T, f) printf(#T "." #f " %u\n", (unsigned)offsetof(T, f))

int main(void)
{
    SIZE(OrvixVector2);
    FIELD(OrvixVector2, X);
    FIELD(OrvixVector2, Y);
    SIZE(OrvixVector3);
    FIELD(OrvixVector3, X);
    FIELD(OrvixVector3, Y);
    FIELD(OrvixVector3, Z);
    SIZE(OrvixVector4);
    FIELD(OrvixVector4, X);
    FIELD(OrvixVector4, Y);
    FIELD(OrvixVector4, Z);
    FIELD(OrvixVector4, W);
    SIZE(OrvixQuaternion);
    FIELD(OrvixQuaternion, X);
    FIELD(OrvixQuaternion, Y);
    FIELD(OrvixQuaternion, Z);
    FIELD(OrvixQuaternion, W);
    SIZE(OrvixMatrix);
    FIELD(OrvixMatrix, M11);
    FIELD(OrvixMatrix, M14);
    FIELD(OrvixMatrix, M21);
    FIELD(OrvixMatrix, M33);
    FIELD(OrvixMatrix, M41);
    FIELD(OrvixMatrix, M44);
    SIZE(OrvixPlane);
    FIELD(OrvixPlane, Normal);
    FIELD(OrvixPlane, D);
    SIZE(OrvixSQTTransform);
    FIELD(OrvixSQTTransform, Scale);
    FIELD(OrvixSQTTransform, Rotation);
    FIELD(OrvixSQTTransform, Translation);
    SIZE(OrvixBoundingBox);
    FIELD(OrvixBoundingBox, Min);
    FIELD(OrvixBoundingBox, Max);
    SIZE(OrvixBoundingSphere);
    FIELD(OrvixBoundingSphere, Center);
    FIELD(OrvixBoundingSphere, Radius);
    SIZE(OrvixTriangle);
    FIELD(OrvixTriangle, V0);
    FIELD(OrvixTriangle, V1);
    FIELD(OrvixTriangle, V2);
    return 0;
}
