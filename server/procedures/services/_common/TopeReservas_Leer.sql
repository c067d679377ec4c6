-- The reservation cap of @ServicioId, or of model @ModeloTope of company
-- @Codigo, for its dialog: the longest time the company allows (Value) and
-- its units for the time and the en-route time; then the stored record, or
-- one of zeros with HD_Id 0, with the seats of the seat map @Plano and the
-- longest limit before boarding.
SELECT TopeId AS "@TopeId" FROM TopesReservas
 WHERE ServicioId = @ServicioId OR (Empresa = @Codigo AND Modelo = @ModeloTope);
SELECT Maximo AS "Value::int", Unidad AS "cmbTipo::char(1)", UnidadRuta AS "cmbTipoRuta::char(1)"
  FROM TopeReservasOpciones WHERE Empresa = @Codigo;
SELECT coalesce(t.TopeId, 0) AS "HD_Id::int", coalesce(t.Tiempo, 0) AS "Tiempo::int",
       coalesce(t.TipoTiempo, o.Unidad, '') AS "TipoTiempo::char(1)", coalesce(t.Cantidad, 0) AS "Cantidad::int",
       coalesce(t.Porcentaje, 0) AS "Porcentaje::decimal(5,2)", coalesce(t.Limite, 0) AS "Limite::int",
       coalesce(t.Anulado, 0) AS "Anulado::int", coalesce(t.TiempoRuta, 0) AS "TiempoRuta::int",
       coalesce(t.TipoTiempoRuta, o.UnidadRuta, '') AS "TipoTiempoRuta::char(1)",
       coalesce(t.CantidadRuta, 0) AS "CantidadRuta::int",
       coalesce(t.PorcentajeRuta, 0) AS "PorcentajeRuta::decimal(5,2)",
       (SELECT coalesce(sum(c.Asientos), 0) FROM DistribucionesCalidades c
         WHERE c.Empresa = @Codigo AND c.Distribucion = CAST(trim(coalesce(@Plano, '')) AS INT)) AS "CantidadPlano::int",
       coalesce(o.MaxLimite, 0) AS "MaxLimite::int",
       coalesce(t.AltaUsuario, '') AS "AltaUsuario::varchar(20)",
       coalesce(strftime('%d/%m/%Y %H:%M', t.AltaFecha), '') AS "AltaFecha::varchar(16)"
  FROM (SELECT 1) uno
  LEFT JOIN TopesReservas t ON t.TopeId = @TopeId
  LEFT JOIN TopeReservasOpciones o ON o.Empresa = @Codigo;
