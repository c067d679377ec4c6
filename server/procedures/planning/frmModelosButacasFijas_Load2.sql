-- frmModelosButacasFijas_Load2(@Empresa, @Servicio)
-- Design procedure of a model's fixed seats: the company's agencies for the
-- agency combo; then, after "FinAsignar", the model's fixed seats (agency,
-- seat, stock type, the stop they are held from as "code description", and
-- the text the tree shows after the seat number), and the agencies whose own
-- stop lies on the model's journey before its last stop, with that stop.
SELECT codigo(@Empresa) AS "@E", trim(coalesce(@Servicio, '')) AS "@M";
SELECT Recorrido AS "@Recorrido" FROM Modelos WHERE Empresa = @E AND Modelo = @M;
SELECT 'cmbAgencias' AS NombreControl;
SELECT Agencia AS "Agencia::varchar(6)", Nombre AS "Nombre::varchar(50)" FROM Agencias
 WHERE Empresa = @E AND Activa = 'S' ORDER BY Agencia;
SELECT 'FinAsignar' AS NombreControl;
SELECT f.Agencia AS "CodigoAgencia::varchar(6)", coalesce(a.Nombre, f.Agencia) AS "DescripcionAgencia::varchar(50)",
       f.Butaca AS "Butaca::varchar(4)", f.Tipo AS "Tipo::char(1)",
       CASE WHEN f.Tipo = 'T' OR p.Parada IS NULL THEN '' ELSE printf('%03d', p.Parada) || ' ' || p.Descripcion END
           AS "ParadaDesde::varchar(60)",
       CASE f.Tipo WHEN 'T' THEN '      Todo el Servicio'
                   WHEN 'A' THEN '      Desde ' || coalesce(p.Descripcion, '') || ' (A)  hasta el final del Servicio'
                   ELSE '      Desde ' || coalesce(p.Descripcion, '') || ' hasta el final del Servicio' END
           AS "Texto::varchar(100)"
  FROM ModelosButacasFijas f
  LEFT JOIN Agencias a ON a.Agencia = f.Agencia
  LEFT JOIN Paradas p ON p.Parada = f.ParadaDesde
 WHERE f.Empresa = @E AND f.Modelo = @M AND f.Origen <> 'V'
 ORDER BY f.Agencia, CAST(f.Butaca AS INT), f.Butaca;
SELECT a.Agencia AS "Agencia::varchar(6)", printf('%03d', a.Parada) AS "Parada::varchar(3)",
       p.Descripcion AS "Descripcion::varchar(50)"
  FROM Agencias a
  JOIN Paradas p ON p.Parada = a.Parada
 WHERE a.Empresa = @E AND a.Activa = 'S'
   AND EXISTS (SELECT 1 FROM RecorridosParadas rp
                WHERE rp.Recorrido = @Recorrido AND rp.Parada = a.Parada
                  AND rp.Orden < (SELECT max(u.Orden) FROM RecorridosParadas u WHERE u.Recorrido = @Recorrido))
 ORDER BY a.Agencia;
