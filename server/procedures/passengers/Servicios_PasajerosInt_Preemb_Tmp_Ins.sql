-- Servicios_PasajerosInt_Preemb_Tmp_Ins(@Operacion, @Usuario, @Identidad, @Texto1, @Texto2, @Texto3, @Numero, @Texto4, @Lote)
-- One passenger to pre-board ("A") or to take back.
@include passengers/_comun/PreembarqueTmp.sql;
INSERT INTO PreembarqueTmp VALUES (upper(trim(coalesce(@Operacion, ''))), upper(trim(coalesce(@Usuario, ''))),
                                   trim(coalesce(@Identidad, '')));
