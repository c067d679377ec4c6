-- Distribuciones_Excepciones_MonoCalidad(@Empresa, @Calidad, @EmpresaMicro, @Chasis)
-- Keeps one class for every seat of a bus's seat map (company code and
-- chassis) for the next assignment: 0 done, 1 when the bus, its seat map or
-- the class is missing.
@include fleet/_common/DistribucionesExcepcionesTmp.sql;
SELECT Distribucion AS "@Distribucion" FROM Internos
 WHERE Empresa = trim(coalesce(@EmpresaMicro, '')) AND Chasis = trim(coalesce(@Chasis, ''));
SELECT 1 AS "@return"
 WHERE @Distribucion IS NULL OR trim(coalesce(@Calidad, '')) = ''
    OR NOT EXISTS (SELECT 1 FROM DistribucionesButacas
                    WHERE Empresa = trim(@EmpresaMicro) AND Distribucion = @Distribucion AND Texto GLOB '[0-9]*');
DELETE FROM DistribucionesExcepcionesTmp;
INSERT INTO DistribucionesExcepcionesTmp (Butaca, Calidad)
SELECT DISTINCT CAST(Texto AS INT), trim(@Calidad)
  FROM DistribucionesButacas
 WHERE Empresa = trim(@EmpresaMicro) AND Distribucion = @Distribucion AND Texto GLOB '[0-9]*';
SELECT 0 AS "@return";
