#include "Math/Matrix.h"

#include "Math/RotationMatrix.h"

const FMatrix FMatrix::Identity;

FMatrix::FMatrix(const FVector& InX, const FVector& InY, const FVector& InZ, const FVector& InW)
{
	const FVector* Rows[3] = {&InX, &InY, &InZ};
	for (int32 Row = 0; Row < 3; ++Row)
	{
		M[Row][0] = Rows[Row]->X;
		M[Row][1] = Rows[Row]->Y;
		M[Row][2] = Rows[Row]->Z;
		M[Row][3] = 0.0f;
	}
	M[3][0] = InW.X;
	M[3][1] = InW.Y;
	M[3][2] = InW.Z;
	M[3][3] = 1.0f;
}

FMatrix FMatrix::operator*(const FMatrix& Other) const
{
	FMatrix Result;
	for (int32 Row = 0; Row < 4; ++Row)
	{
		for (int32 Column = 0; Column < 4; ++Column)
		{
			float Sum = 0.0f;
			for (int32 Index = 0; Index < 4; ++Index)
			{
				Sum += M[Row][Index] * Other.M[Index][Column];
			}
			Result.M[Row][Column] = Sum;
		}
	}
	return Result;
}

FVector FMatrix::TransformVector(const FVector& V) const
{
	return FVector(V.X * M[0][0] + V.Y * M[1][0] + V.Z * M[2][0], V.X * M[0][1] + V.Y * M[1][1] + V.Z * M[2][1],
	               V.X * M[0][2] + V.Y * M[1][2] + V.Z * M[2][2]);
}

FVector FMatrix::TransformPosition(const FVector& V) const
{
	return TransformVector(V) + GetOrigin();
}

FVector FMatrix::GetScaledAxis(EAxis::Type Axis) const
{
	switch (Axis)
	{
		case EAxis::X:
			return FVector(M[0][0], M[0][1], M[0][2]);
		case EAxis::Y:
			return FVector(M[1][0], M[1][1], M[1][2]);
		case EAxis::Z:
			return FVector(M[2][0], M[2][1], M[2][2]);
		default:
			return FVector::ZeroVector;
	}
}

FVector FMatrix::GetUnitAxis(EAxis::Type Axis) const
{
	return GetScaledAxis(Axis).GetSafeNormal();
}

FRotator FMatrix::Rotator() const
{
	const FVector XAxis = GetScaledAxis(EAxis::X);
	const FVector YAxis = GetScaledAxis(EAxis::Y);
	const FVector ZAxis = GetScaledAxis(EAxis::Z);
	const float RadToDeg = 180.0f / PI;

	// Yaw and pitch come from where X points; roll is how far Y has turned from the Y axis of that
	// yaw and pitch alone.
	FRotator Result(FMath::Atan2(XAxis.Z, FMath::Sqrt(FMath::Square(XAxis.X) + FMath::Square(XAxis.Y))) * RadToDeg,
	                FRotator::NormalizeAxis(FMath::Atan2(XAxis.Y, XAxis.X) * RadToDeg), 0.0f);
	const FVector SYAxis = FRotationMatrix(Result).GetScaledAxis(EAxis::Y);
	Result.Roll = FRotator::NormalizeAxis(FMath::Atan2(ZAxis | SYAxis, YAxis | SYAxis) * RadToDeg);
	return Result;
}

FQuat FMatrix::ToQuat() const
{
	// Shoemake's method: start from the largest of W, X, Y, Z to stay accurate.
	FQuat Result;
	const float Trace = M[0][0] + M[1][1] + M[2][2];
	if (Trace > 0.0f)
	{
		const float InvS = FMath::InvSqrt(Trace + 1.0f);
		const float S = 0.5f * InvS;
		Result.W = 0.5f / InvS;
		Result.X = (M[1][2] - M[2][1]) * S;
		Result.Y = (M[2][0] - M[0][2]) * S;
		Result.Z = (M[0][1] - M[1][0]) * S;
	}
	else
	{
		int32 I = 0;
		if (M[1][1] > M[0][0])
		{
			I = 1;
		}
		if (M[2][2] > M[I][I])
		{
			I = 2;
		}
		const int32 Next[3] = {1, 2, 0};
		const int32 J = Next[I];
		const int32 K = Next[J];
		const float InvS = FMath::InvSqrt(M[I][I] - M[J][J] - M[K][K] + 1.0f);
		const float S = 0.5f * InvS;
		float Components[4];
		Components[I] = 0.5f / InvS;
		Components[3] = (M[J][K] - M[K][J]) * S;
		Components[J] = (M[I][J] + M[J][I]) * S;
		Components[K] = (M[I][K] + M[K][I]) * S;
		Result = FQuat(Components[0], Components[1], Components[2], Components[3]);
	}
	return Result;
}

bool FMatrix::Equals(const FMatrix& Other, float Tolerance) const
{
	for (int32 Row = 0; Row < 4; ++Row)
	{
		for (int32 Column = 0; Column < 4; ++Column)
		{
			if (FMath::Abs(M[Row][Column] - Other.M[Row][Column]) > Tolerance)
			{
				return false;
			}
		}
	}
	return true;
}
