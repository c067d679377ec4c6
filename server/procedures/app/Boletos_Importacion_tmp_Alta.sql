-- Boletos_Importacion_tmp_Alta(@Empresa, @Valor02, @Valor03, @Valor04, @Valor05, @Valor06, @Valor07, @Valor08, @Valor09, @Valor10, @Valor11, @Valor12, @Valor13, @Valor14, @Agencia, @Valor16, @Valor17, @Valor18, @Valor19, @Valor20, @Valor21, @Valor22, @Valor23, @Valor24, @Valor25, @Valor26, @Valor27, @Valor28, @Valor29, @Valor30, @Valor31, @Valor32, @Valor33, @Valor34, @Valor35, @Valor36, @Valor37)
INSERT INTO BoletosImportacion (Empresa, Valor02, Valor03, Valor04, Valor05, Valor06,
    Valor07, Valor08, Valor09, Valor10, Valor11, Valor12,
    Valor13, Valor14, Agencia, Valor16, Valor17, Valor18,
    Valor19, Valor20, Valor21, Valor22, Valor23, Valor24,
    Valor25, Valor26, Valor27, Valor28, Valor29, Valor30,
    Valor31, Valor32, Valor33, Valor34, Valor35, Valor36,
    Valor37)
VALUES (@Empresa, @Valor02, @Valor03, @Valor04, @Valor05, @Valor06,
    @Valor07, @Valor08, @Valor09, @Valor10, @Valor11, @Valor12,
    @Valor13, @Valor14, @Agencia, @Valor16, @Valor17, @Valor18,
    @Valor19, @Valor20, @Valor21, @Valor22, @Valor23, @Valor24,
    @Valor25, @Valor26, @Valor27, @Valor28, @Valor29, @Valor30,
    @Valor31, @Valor32, @Valor33, @Valor34, @Valor35, @Valor36,
    @Valor37);
