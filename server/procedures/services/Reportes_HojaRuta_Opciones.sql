-- Reportes_HojaRuta_Opciones(@Empresa, @Servicio, @Salida, @OrdenaButacas, @OrdenaParadas, @RendicionGastos, @Tipo)
-- The rows of the route sheets printed from the route-sheet dialog: the
-- crew and bus, the messages, the stops, and the passengers by seat
-- ("1" in @OrdenaButacas) and by boarding stop (@OrdenaParadas) and the
-- expense settlement (@RendicionGastos) as asked. @Tipo is the sheet's
-- kind ("0").
SELECT 0 AS "@ConComentario", trim(coalesce(@OrdenaButacas, '')) = '1' AS "@PorButaca",
       trim(coalesce(@OrdenaParadas, '')) = '1' AS "@PorParada", trim(coalesce(@RendicionGastos, '')) = '1' AS "@Gastos";
@include services/_common/HojaRuta_Secciones.sql;
