-- Personal_Reintegros_Diferencias_Tmp_Insert(@DesayunoCant, @DesayunoImp, @DesayunoBloqueado, @AlmuerzoCant, @AlmuerzoImp, @AlmuerzoBloqueado, @MeriendaCant, @MeriendaImp, @MeriendaBloqueado, @CenaCant, @CenaImp, @CenaBloqueado, @CamaCant, @CamaImp, @CamaBloqueado, @MontoFijoPlantilla)
-- The values as the client calculated them, for the voucher saved next.
@include staffpay/_common/ReintegrosItemsTmp.sql;
INSERT INTO ReintegrosDiferenciasTmp VALUES (@DesayunoCant, @DesayunoImp, @DesayunoBloqueado, @AlmuerzoCant, @AlmuerzoImp,
    @AlmuerzoBloqueado, @MeriendaCant, @MeriendaImp, @MeriendaBloqueado, @CenaCant, @CenaImp, @CenaBloqueado, @CamaCant,
    @CamaImp, @CamaBloqueado, @MontoFijoPlantilla);
