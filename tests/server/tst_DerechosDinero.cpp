// Every procedure that moves money checks the right of the user it acts
// for, as the windows that call it do: the cash-box closing, the on-board
// sales settlement, the voucher settlements, the staff and agency current
// accounts, the voucher payment, the deduction of an earlier pending
// settlement from a voucher being printed, and the issue and readjustment
// of a trip voucher, the guard-shift voucher, the sale on boarding and the
// boarded list. The clerk without the right is refused
// and nothing is written; given the right, the same call goes through.
#include "Pruebas.h"

#include <functional>

#include "BaseDePrueba.h"
#include "IngresoDePrueba.h"
#include "platform/RelojSistema.h"
#include "server/engine/Sesion.h"

namespace tst_DerechosDineroInterno {

// A right as the windows name it: subsystem and action; or a switch of
// the guard-shift windows (subsystem "Guardias", the switch's column).
struct Derecho {
    // Outside "Guardias" both texts must match the Descripcion of a row in Seguridad_SubSistemas
    // and one in Seguridad_Acciones. A text that matches none makes DarDerecho insert nothing
    // without an error, and the data row then fails at its last check.
    QString subsistema, accion;
};

// The clerk's rights in a subsystem, taken away or given.
void QuitarDerechos(const ServidorPrueba& s, const QString& subsistema)
{
    // EjecutarSql answers an empty text when the statement succeeds. On a mismatch QCOMPARE marks
    // the test as failed but returns from this helper only, so the test that called it runs on.
    QCOMPARE(s.EjecutarSql(QStringLiteral("DELETE FROM Seguridad_PermisosPersonal WHERE Legajo = 1003 AND Modulo = 2 AND SubSistema = "
                                          "(SELECT SubSistema FROM Seguridad_SubSistemas WHERE Modulo = 2 AND Descripcion = '%1')")
                               .arg(subsistema)),
             QString());
}
void DarDerecho(const ServidorPrueba& s, const Derecho& d)
{
    // The guard-shift rights are columns of one row per person, not rows of the rights table, so
    // they are switched on with an UPDATE.
    if (d.subsistema == QLatin1String("Guardias")) {
        // The column's name is pasted into the statement, so accion has to be spelled as the
        // column is. The clerk's row must already exist: an UPDATE that finds no row succeeds and
        // changes nothing.
        QCOMPARE(s.EjecutarSql(QStringLiteral("UPDATE Guardias_Permisos SET %1 = 1 WHERE Empresa = 'ZOL' AND Legajo = 1003").arg(d.accion)),
                 QString());
        return;
    }
    // The two descriptions are turned into their numbers by the SELECT: {"Caja", "Cierre de Caja"}
    // gives the row 'ZOL', 1003, 2, the subsystem's number and the action's number. OR IGNORE lets
    // a right already held pass without a key error.
    QCOMPARE(s.EjecutarSql(QStringLiteral("INSERT OR IGNORE INTO Seguridad_PermisosPersonal (Empresa, Legajo, Modulo, SubSistema, Accion) "
                                          "SELECT 'ZOL', 1003, s.Modulo, s.SubSistema, a.Accion FROM Seguridad_SubSistemas s, "
                                          "Seguridad_Acciones a WHERE s.Modulo = 2 AND s.Descripcion = '%1' AND a.Descripcion = '%2'")
                               .arg(d.subsistema, d.accion)),
             QString());
}

// What the clerk sends: the window's call or batch.
using Texto = std::function<QString(const ServidorPrueba&)>;

// Answers one text, so the queries below join their columns with '|' and the callers split them
// again. The position in the joined SELECT is therefore the index used in the call that is built.
QString Unico(const ServidorPrueba& s, const char* sql)
{
    const QString valor = s.ConsultarSql(QString::fromUtf8(sql));
    // qFatal ends the whole process. Going on would send a call with blank arguments, which could
    // be refused for a reason other than the missing right.
    if (valor.isEmpty())
        qFatal("the demo data has no row for: %s", sql);
    return valor;
}

// A paid voucher with an amount still to settle: company|number|employer|file.
QStringList VoucherPendiente(const ServidorPrueba& s)
{
    // ORDER BY with LIMIT 1 picks the same voucher each time on the same data. The callers index
    // the four parts directly, so a change in their order here changes the arguments of three
    // builders.
    return Unico(s, "SELECT Empresa || '|' || Numero || '|' || EmpresaLegajo || '|' || Legajo FROM PersonalReintegros "
                    "WHERE Estado = 'P' AND ARendir - Rendido > 0 ORDER BY Numero LIMIT 1")
        .split(u'|');
}

// The calls take dates month first: 25 March 2024 is written 03/25/2024.
QString Hoy() { return RelojSistema::Hoy().toString(QStringLiteral("MM/dd/yyyy")); }

QString Cierre(const QString& tipo)
{
    // The full closing and the preliminary one are the same call and differ only in this last
    // argument, 'C' or 'P'.
    return QStringLiteral("{Call Cajas_Cierre_Generar5 ('RET001', 'DESPACH', '%1')}").arg(tipo);
}

QString RendicionPEVM(const ServidorPrueba& s)
{
    // Conexion IS NULL picks a closing not settled yet; the data row's query counts the closings
    // where it is set, so settling this one changes the answer.
    const QStringList cierre = Unico(s, "SELECT CierreCajaId || '|' || PEVMCierreCajaId FROM PEVM_CierresCaja WHERE Conexion IS NULL "
                                        "ORDER BY PEVMCierreCajaId LIMIT 1")
                                   .split(u'|');
    // The key 'k' ties the three calls together: the first empties the working rows under it, the
    // second puts in the closing and the third settles what is there. Emptying first lets the same
    // batch be sent twice without doubling its rows.
    return QStringLiteral("{Call PEVM_Cierres_Caja_TmpDel ('k')} {Call PEVM_Cierres_Caja_TmpIns ('%1', '%2', 'k')} "
                          "{Call PEVM_Cierres_Caja_Rendir ('ZOL', 'RET001', 'DESPACH', 'k')}")
        .arg(cierre.value(0), cierre.value(1));
}

QString RendicionConComprobantes(const ServidorPrueba& s)
{
    const QStringList v = VoucherPendiente(s);
    // One item of 100 is put under the key 'k' and then settled by the header call. All values go
    // through a single arg call, which replaces the markers in one pass, so a percent sign inside
    // a value is not taken for a marker.
    return QStringLiteral("{Call Personal_Rendicion_Tmp_Delete ('k')} "
                          "{Call Personal_Rendicion_Tmp_Insert ('%1', 'RET001', %2, '%3', '%4', '%5', 'Peaje', '100', 'DESPACH', "
                          "'COMP', 'CO', 'k')} {Call Personal_Rendicion_Cabecera_Alta ('k')}")
        .arg(v[0], v[1], v[2], v[3], Hoy());
}

QString RendicionDeUnItem(const ServidorPrueba& s)
{
    const QStringList v = VoucherPendiente(s);
    // The same voucher and the same amount as in RendicionConComprobantes, but in one call that
    // needs no working rows or key.
    return QStringLiteral("{Call Rendicion_Reintegro2 ('%1', 'RET001', %2, '%3', '%4', '%5', 'Peaje', '100', 'DESPACH', "
                          "'COMP Comprobante de Gastos')}")
        .arg(v[0], v[1], v[2], v[3], Hoy());
}

QString MovimientoPersonal(const ServidorPrueba& s)
{
    const QStringList v = VoucherPendiente(s);
    // The voucher only serves to find a person who exists: its company, employer and file are used
    // and its number, v[1], is left out.
    return QStringLiteral("{Call Personal_CtaCte2_Alta ('%1', '%2', '%3', '%4', 'AN', 'Anticipo', '100', 'DESPACH')}")
        .arg(v[0], v[2], v[3], Hoy());
}

QString MovimientoAgencia(const ServidorPrueba&)
{
    // Nothing is read from the database here; the unused parameter is there so that the function
    // fits Texto. The "?=" asks for the procedure's return value.
    return QStringLiteral("{?=Call Agencias_Movimientos_Alta ('ZOL', 'RET001', '%1', 'DEP', 'Dep', '100', 'DESPACH')}").arg(Hoy());
}

QString PagoDeVales(const ServidorPrueba& s)
{
    // The voucher and its authorised total, as the payment list reads them.
    const QStringList vale = Unico(s, "SELECT Numero || '|' || printf('%.2f', TotalAutorizado) FROM PersonalReintegros "
                                      "WHERE Empresa = 'ZOL' AND Estado = 'I' AND ImpresoFecha IS NOT NULL ORDER BY Numero LIMIT 1")
                                 .split(QLatin1Char('|'));
    // The working list is emptied, gets the one voucher and is then paid. The total sent has to
    // belong to that list, which is why number and total come from the same row; 1234.5 is sent as
    // 1234.50.
    return QStringLiteral("{Call Personal_Reintegros_TmpDel} {Call Personal_Reintegros_TmpIns ('ZOL', '%1')} "
                          "{Call Personal_Reintegros_Pagar3 ('ZOL', 'RET001', 'DESPACH', '%2', '1', '0', '0', '0')}")
        .arg(vale.value(0), vale.value(1));
}

QString DescuentoDePendiente(const ServidorPrueba& s)
{
    // A voucher not yet paid and an earlier one of the same person with an amount still to settle.
    const QStringList v = Unico(s, "SELECT n.Empresa || '|' || n.Numero || '|' || n.EmpresaLegajo || '|' || n.Legajo || '|' || p.Numero "
                                   "FROM PersonalReintegros n JOIN PersonalReintegros p ON p.Empresa = n.Empresa "
                                   "AND p.EmpresaLegajo = n.EmpresaLegajo AND p.Legajo = n.Legajo "
                                   "WHERE n.Estado IN ('E', 'I') AND n.TotalAutorizado >= 1 AND p.Estado = 'P' "
                                   "AND p.ARendir - p.Rendido >= 1 ORDER BY n.Numero, p.Numero LIMIT 1")
                              .split(u'|');
    // The amount deducted is 1, the last argument, so the query asks for at least 1 authorised on
    // the new voucher and at least 1 unsettled on the earlier one. The fifth value, the earlier
    // voucher's number, goes next to last.
    return QStringLiteral("{Call Personal_Reintegros_Ajuste_Rendicion_Pendiente ('%1', '%2', 'RET001', '%3', '%4', 'DESPACH', '%5', '1')}")
        .arg(v.value(0), v.value(1), v.value(2), v.value(3), v.value(4));
}

// Arguments of a call, quoted.
QString Argumentos(const QStringList& valores)
{
    // The values ZOL, 1 and an empty text become 'ZOL', '1', ''. Quotes inside a value are not
    // doubled, so only texts without them may be passed.
    QStringList a;
    for (const QString& v : valores)
        a << u'\'' + v + u'\'';
    return a.join(QStringLiteral(", "));
}

QString ValeDeServicio(const ServidorPrueba& s)
{
    // A service's driver with no voucher for it yet: one section, a breakfast.
    const QStringList v = Unico(s, "SELECT s.Empresa || '|' || s.Servicio || '|' || s.Fecha || '|' || p.Empresa || '|' || p.Legajo "
                                   "FROM Servicios s JOIN Personal p ON p.Legajo = s.Chofer1 WHERE NOT EXISTS "
                                   "(SELECT 1 FROM PersonalReintegros r WHERE r.ServicioId = s.ServicioId AND r.Legajo = s.Chofer1) "
                                   "ORDER BY s.ServicioId LIMIT 1")
                              .split(u'|');
    // The procedure's arguments go by position: these 6, then 16 zeros, then 13 more make 35.
    // Adding or dropping one shifts all that follow.
    QStringList alta{QStringLiteral("ZOL"), v.value(3), v.value(4), QString(), QStringLiteral("1"), QStringLiteral("100")};
    for (int k = 0; k < 16; ++k)
        alta << QStringLiteral("0");
    // The 100 given above as the sixth argument is repeated twice after the 'H', so the figures of
    // the voucher agree with each other.
    alta << QStringLiteral("0") << QStringLiteral("0") << QStringLiteral("0") << QStringLiteral("0") << QStringLiteral("0")
         << QStringLiteral("H") << QStringLiteral("100") << QStringLiteral("0") << QStringLiteral("100") << QStringLiteral("0")
         << QStringLiteral("DESPACH") << QStringLiteral("0") << QStringLiteral("0");
    // The item carries the service's company, code and date. The same date is sent again in the
    // tenth and eleventh places, where AjusteDeVale sends the departure and the arrival.
    return QStringLiteral("{Call Personal_Reintegros_Items_TmpDel} {Call Personal_Reintegros_Items_TmpIns (%1)} "
                          "{Call Personal_Reintegros_Alta2 (%2)}")
        .arg(Argumentos({QStringLiteral("ZOL"), QStringLiteral("1"), v.value(0), v.value(1), v.value(2), QStringLiteral("0"),
                         QStringLiteral("0"), QString(), QString(), v.value(2), v.value(2), QString()}),
             Argumentos(alta));
}

QString AjusteDeVale(const ServidorPrueba& s)
{
    // A paid trip voucher not yet readjusted, its first section closed as it arrived: 50 more authorised.
    const QStringList v = Unico(s, "SELECT r.Empresa || '|' || r.Numero || '|' || r.EmpresaLegajo || '|' || r.Legajo || '|' || "
                                   "i.EmpresaServicio || '|' || i.Servicio || '|' || i.FechaServicio || '|' || i.Salida || '|' || "
                                   "i.Llegada FROM PersonalReintegros r JOIN PersonalReintegrosItems i ON i.Empresa = r.Empresa "
                                   "AND i.Numero = r.Numero WHERE r.Estado = 'P' AND coalesce(r.Tipo, '') <> 'GU' AND NOT EXISTS "
                                   "(SELECT 1 FROM PersonalReintegrosAjustes a WHERE a.Empresa = r.Empresa AND a.Origen = r.Numero) "
                                   "ORDER BY r.Numero, i.Item LIMIT 1")
                              .split(u'|');
    // Again by position: 7 values here, 8 zeros, a blank, 12 zeros and 6 closing values make 34.
    // The 50 of the readjustment stands in the seventh place and twice after the 'H'.
    QStringList ajuste{v.value(0), v.value(1), v.value(2), v.value(3), QString(), QStringLiteral("1"), QStringLiteral("50")};
    for (int k = 0; k < 8; ++k)
        ajuste << QStringLiteral("0");
    // This blank splits the two runs of zeros, so they cannot be merged into one loop of 20.
    ajuste << QString();
    for (int k = 0; k < 12; ++k)
        ajuste << QStringLiteral("0");
    ajuste << QStringLiteral("H") << QStringLiteral("50") << QStringLiteral("0") << QStringLiteral("50") << QStringLiteral("0")
           << QStringLiteral("DESPACH");
    // The item takes 13 values. The arrival, v[8], is sent in the eleventh place and again as the
    // last, which closes the section at the time it already had.
    return QStringLiteral("{Call Personal_Reintegros_Items_TmpDel} {Call Personal_Reintegros_Items_TmpIns2 (%1)} "
                          "{Call Personal_Reintegros_Ajuste_Alta (%2)}")
        .arg(Argumentos({v.value(0), QStringLiteral("1"), v.value(4), v.value(5), v.value(6), QStringLiteral("0"), QStringLiteral("0"),
                         QString(), QString(), v.value(7), v.value(8), QString(), v.value(8)}),
             Argumentos(ajuste));
}

// A service open for boarding: company|code|departure (as a call writes it)|first stop|last stop.
QStringList ServicioDeEmbarque(const ServidorPrueba& s)
{
    // The EXISTS condition matters for the joined text: with no stops on the route both subselects
    // would be NULL, and in SQLite joining a NULL makes the whole text NULL. A departure kept as
    // 2024-03-25 08:30:00 comes out as 03/25/2024 08:30.
    return Unico(s, "SELECT s.Empresa || '|' || s.Servicio || '|' || strftime('%m/%d/%Y %H:%M', s.Fecha) || '|' || "
                    "(SELECT Parada FROM RecorridosParadas WHERE Recorrido = s.Recorrido ORDER BY Orden LIMIT 1) || '|' || "
                    "(SELECT Parada FROM RecorridosParadas WHERE Recorrido = s.Recorrido ORDER BY Orden DESC LIMIT 1) "
                    "FROM Servicios s WHERE upper(coalesce(s.Embarque, '')) <> 'C' AND s.Estado NOT IN ('SE', 'FL', 'VL') "
                    "AND EXISTS (SELECT 1 FROM RecorridosParadas WHERE Recorrido = s.Recorrido) ORDER BY s.ServicioId LIMIT 1")
        .split(u'|');
}

QString VentaABordo(const ServidorPrueba& s)
{
    // A ticket the sales data lacks, sold on boarding without a seat.
    const QStringList v = ServicioDeEmbarque(s);
    // The working rows are emptied, one ticket is added and the sale is made from them. The ticket
    // goes from the route's first stop to its last, so it is valid for whichever service was
    // picked.
    return QStringLiteral("{Call Boletos_Embarcados_Venta_Tmp_Baja} {Call Boletos_Embarcados_Venta_Tmp_Alta2 (%1)} "
                          "{Call Boletos_Embarcados_Venta_Alta2 ('ZOL', 'RET001', 'DESPACH')}")
        .arg(Argumentos({v.value(0), v.value(1), v.value(2), QStringLiteral("49999001"), QStringLiteral("0"), v.value(3), v.value(4),
                         QStringLiteral("1000"), QStringLiteral("RET001"), QStringLiteral("RET001"), v.value(2), QString(),
                         v.value(0), QString()}));
}

QString ListaDeEmbarcados(const ServidorPrueba& s)
{
    // The same ticket as the only row of the service's boarded list, at the amount charged.
    const QStringList v = ServicioDeEmbarque(s);
    // The row has 26 values by position, 12 here and 14 below. Its ticket number, stops and amount
    // of 1000 are those VentaABordo uses.
    QStringList fila{v.value(0), v.value(1), v.value(2), QStringLiteral("49999001"), QStringLiteral("RET001"), v.value(3),
                     v.value(4), QStringLiteral("1000"), QStringLiteral("0"), v.value(2), QStringLiteral("DESPACH"), v.value(2)};
    fila << QStringLiteral("0") << QStringLiteral("0") << QStringLiteral("0") << QStringLiteral("1") << QStringLiteral("1")
         << QString() << QString() << v.value(0) << QString() << QString() << QString() << QString() << QStringLiteral("0")
         << QString();
    // The row is loaded first; the last call receives only the service's company, code and
    // departure and the user, and has to find the tickets in the working rows.
    return QStringLiteral("{Call Boletos_Embarcados_Tmp_Limpiar} {Call Boletos_Embarcados_Tmp_Alta6 (%1)} "
                          "{Call Boletos_Embarcados_Alta7 (%2)}")
        .arg(Argumentos(fila), Argumentos({v.value(0), v.value(1), v.value(2), QStringLiteral("DESPACH")}));
}

QString ValeDeGuardia(const ServidorPrueba& s)
{
    // A closed guard-shift entry of a driver with no voucher for it: a breakfast.
    const QStringList v = Unico(s, "SELECT gp.Id || '|' || p.Empresa || '|' || p.Legajo FROM GuardiasPersonal gp "
                                   "JOIN Personal p ON p.Legajo = gp.Legajo WHERE gp.CierreFecha IS NOT NULL AND NOT EXISTS "
                                   "(SELECT 1 FROM PersonalGuardiasReintegrosItems i WHERE i.GuardiasPersonalId = gp.Id) "
                                   "ORDER BY gp.Id LIMIT 1")
                              .split(u'|');
    // By position: 6 values, 13 zeros and 6 more make 25. The item itself only names the
    // guard-shift entry by its Id.
    QStringList alta{QStringLiteral("ZOL"), v.value(1), v.value(2), QString(), QStringLiteral("1"), QStringLiteral("100")};
    for (int k = 0; k < 13; ++k)
        alta << QStringLiteral("0");
    alta << QStringLiteral("100") << QStringLiteral("0") << QString() << QStringLiteral("0") << QStringLiteral("100")
         << QStringLiteral("DESPACH");
    return QStringLiteral("{Call Personal_Guardias_Reintegros_Items_tmpDel} "
                          "{Call Personal_Guardias_Reintegros_Items_TmpIns_V30 ('ZOL', '1', '%1')} "
                          "{Call Personal_Guardias_Reintegros_Alta (%2)}")
        .arg(v.value(0), Argumentos(alta));
}

} // namespace tst_DerechosDineroInterno

// Lets the two types be used as columns of test data. The macro has to stand outside the
// namespace, which is why the names are written in full.
Q_DECLARE_METATYPE(tst_DerechosDineroInterno::Texto)
Q_DECLARE_METATYPE(tst_DerechosDineroInterno::Derecho)

class PruebaDerechosDinero : public QObject {
    Q_OBJECT
    using Derecho = tst_DerechosDineroInterno::Derecho;

private Q_SLOTS:
    // Each row gives the function that builds the call, the one right that should open it, and a
    // query whose answer must change once the call has written. The call is a function and not a
    // text because the test creates its database only later.
    void sinElDerechoNoSeMueveDinero_data()
    {
        namespace I = tst_DerechosDineroInterno;
        QTest::addColumn<I::Texto>("texto");
        QTest::addColumn<Derecho>("derecho");
        QTest::addColumn<QString>("escrito");
        // Two counts in one text, such as 3/5, so that a row written in either table shows.
        const QString cierres = QStringLiteral("SELECT (SELECT count(*) FROM Cajas_Cierres) || '/' || (SELECT count(*) FROM Cajas_Preliminares)");
        // The sum of Rendido is there to catch an amount changed on an existing voucher, which no
        // row count would show.
        const QString rendiciones = QStringLiteral(
            "SELECT (SELECT count(*) FROM PersonalRendiciones) || '/' || (SELECT count(*) FROM Personal_CtaCte) || '/' || "
            "(SELECT sum(Rendido) FROM PersonalReintegros)");
        // The value is wrapped in I::Texto because the type streamed in has to be the column's
        // type; a bare lambda has a type of its own.
        QTest::newRow("cierre de caja") << I::Texto([](const ServidorPrueba&) { return I::Cierre("C"); })
                                        << Derecho{"Caja", "Cierre de Caja"} << cierres;
        QTest::newRow("preliminar de caja") << I::Texto([](const ServidorPrueba&) { return I::Cierre("P"); })
                                            << Derecho{"Caja", "Cierre de Caja"} << cierres;
        QTest::newRow("rendición de ventas a bordo")
            << I::Texto(I::RendicionPEVM) << Derecho{"Caja", "PEVM Rendicion"}
            << QStringLiteral("SELECT (SELECT count(*) FROM PEVM_Rendiciones) || '/' || "
                              "(SELECT count(*) FROM PEVM_CierresCaja WHERE Conexion IS NOT NULL)");
        // The same batch is tried in two rows with a different right in each, so either one by
        // itself must be enough.
        QTest::newRow("rendición con comprobantes, derecho de los vales")
            << I::Texto(I::RendicionConComprobantes) << Derecho{"Reintegros", "Rendir"} << rendiciones;
        QTest::newRow("rendición con comprobantes, derecho de la caja")
            << I::Texto(I::RendicionConComprobantes) << Derecho{"Caja", "A Rendir"} << rendiciones;
        QTest::newRow("rendición de un ítem") << I::Texto(I::RendicionDeUnItem) << Derecho{"Reintegros", "Rendir"} << rendiciones;
        QTest::newRow("movimiento de la cuenta del personal")
            << I::Texto(I::MovimientoPersonal) << Derecho{"Personal Cta Cte", "Actualizar"}
            << QStringLiteral("SELECT count(*) FROM Personal_CtaCte");
        QTest::newRow("movimiento de la cuenta de la agencia")
            << I::Texto(I::MovimientoAgencia) << Derecho{"Caja", "Ingreso Movimiento"}
            << QStringLiteral("SELECT count(*) FROM Agencias_CtaCte");
        // The deduction changes amounts on vouchers that already exist, so both sums are compared
        // along with the two counts.
        QTest::newRow("descuento de un pendiente al imprimir")
            << I::Texto(I::DescuentoDePendiente) << Derecho{"Reintegros", "Imprimir"}
            << QStringLiteral("SELECT (SELECT count(*) FROM PersonalReintegrosCompensaciones) || '/' || (SELECT count(*) FROM Personal_CtaCte) "
                              "|| '/' || (SELECT sum(Rendido) FROM PersonalReintegros) || '/' || (SELECT sum(TotalAutorizado) FROM PersonalReintegros)");
        QTest::newRow("vale de un servicio") << I::Texto(I::ValeDeServicio) << Derecho{"Servicios en Venta", "Reintegros"}
                                             << QStringLiteral("SELECT count(*) FROM PersonalReintegros");
        QTest::newRow("reajuste de un vale")
            << I::Texto(I::AjusteDeVale) << Derecho{"Reintegros", "Cerrar Vuelta"}
            << QStringLiteral("SELECT (SELECT count(*) FROM PersonalReintegros) || '/' || (SELECT count(*) FROM PersonalReintegrosAjustes)");
        // The only row that takes the "Guardias" branch of DarDerecho; its action is the column
        // that the test sets to 0 beforehand.
        QTest::newRow("vale de guardia") << I::Texto(I::ValeDeGuardia) << Derecho{"Guardias", "AsignaReintegros"}
                                         << QStringLiteral("SELECT count(*) FROM PersonalReintegros");
        QTest::newRow("venta a bordo") << I::Texto(I::VentaABordo) << Derecho{"Servicios en Venta", "Embarcados"}
                                       << QStringLiteral("SELECT count(*) FROM Boletos");
        QTest::newRow("lista de embarcados") << I::Texto(I::ListaDeEmbarcados) << Derecho{"Servicios en Venta", "Embarcados"}
                                             << QStringLiteral("SELECT count(*) FROM BoletosEmbarcados");
        QTest::newRow("pago de vales") << I::Texto(I::PagoDeVales) << Derecho{"Reintegros", "Pagar"}
                                       << QStringLiteral("SELECT count(*) FROM PersonalReintegrosPagos");
    }
    void sinElDerechoNoSeMueveDinero()
    {
        namespace I = tst_DerechosDineroInterno;
        QFETCH(I::Texto, texto);
        QFETCH(Derecho, derecho);
        QFETCH(QString, escrito);
        // Created anew for each data row, so a right given or money moved in one row does not
        // reach the next.
        ServidorPrueba servidor;
        // The clerk holds no right of the cash section, of the vouchers' windows, of the board nor of the guard shifts here.
        for (const QString& subsistema : {QStringLiteral("Caja"), QStringLiteral("Reintegros"), QStringLiteral("Personal Cta Cte"),
                                          QStringLiteral("Servicios en Venta")})
            I::QuitarDerechos(servidor, subsistema);
        QCOMPARE(servidor.EjecutarSql(QStringLiteral("UPDATE Guardias_Permisos SET AsignaReintegros = 0 WHERE Legajo = 1003")), QString());
        // Built once and sent twice. Building it again after the first try could pick another
        // voucher or service, and the two runs would no longer be the same call.
        const QString sql = texto(servidor);
        Servidor::Sesion sesion;
        // Abrir answers something that counts as false when it succeeds, hence the negation.
        QVERIFY(!sesion.Abrir(servidor.Archivo()));
        // The session enters as DESPACH, the user the calls name.
        QVERIFY(IngresoDePrueba::Ingresar(sesion, servidor, QStringLiteral("DESPACH")));
        const QString antes = servidor.ConsultarSql(escrito);
        // The answer is not looked at: what counts is that the tables read by the query stay as
        // they were.
        sesion.Ejecutar(sql);
        QCOMPARE(servidor.ConsultarSql(escrito), antes);

        // The right is written straight into the database while the session stays open, so the
        // next call has to see it without a new login.
        I::DarDerecho(servidor, derecho);
        sesion.Ejecutar(sql);
        // Differing from the earlier answer is enough, whatever the new figures are. The call is
        // printed on failure because the row's name does not show which data were picked.
        QVERIFY2(servidor.ConsultarSql(escrito) != antes, qPrintable(sql));
    }
};

// The class uses Q_OBJECT inside a .cpp, so the moc output has to be included in this same source,
// after the class.
ZOLM_PRUEBA(PruebaDerechosDinero)
#include "tst_DerechosDinero.moc"
