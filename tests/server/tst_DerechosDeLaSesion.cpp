// Every procedure that checks a right checks the user the connection logged
// in as, never the user its call names, and records its changes under that
// user: a clerk's session that names the supervisor in the call (or in the
// rows of its batch) is refused and nothing is written; given the right,
// the same call goes through and the tables record the clerk, never the
// supervisor. A connection that has not logged in holds no right. And no
// procedure that checks a right reads the user its call names.
#include "Pruebas.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <functional>

#include "BaseDePrueba.h"
#include "ClientePrueba.h"
#include "IngresoDePrueba.h"
#include "platform/RelojSistema.h"
#include "server/engine/Procedimientos.h"

namespace tst_DerechosDeLaSesionInterno {

// The user every call names: the supervisor, who holds every right.
const QString kNombrado = QStringLiteral("SUPERV");

// A right as the windows name it: subsystem and action; or a switch of the
// guard-shift windows (subsystem "Guardias", the switch's column), a right
// of the departure controls ("Controles de Salida", the right's code), or of
// the crew assignment ("Asignación", the right's code).
struct Derecho {
    // The pair is read by DarDerecho, and the first string decides which permission table the
    // second belongs to. {"Guardias", "AsignaReintegros"} names a column to switch on, {"Controles
    // de Salida", "TA"} a permission code to insert, and {"Caja", "Cierre de Caja"} two
    // descriptions that are looked up to find their codes.
    QString subsistema, accion;
};

// Every right of a user taken away, or one given.
void QuitarDerechos(const ServidorPrueba& s, const QString& usuario)
{
    // The user's row in Guardias_Permisos is inserted before its switches are set to 0, because
    // DarDerecho turns a switch on with an UPDATE, which would touch nothing if the row were
    // missing. A single arg() fills each %1 in the text. An empty string from EjecutarSql means
    // success; on failure QCOMPARE marks the test failed and leaves this helper, not the test that
    // called it.
    QCOMPARE(s.EjecutarSql(QStringLiteral(
                 "DELETE FROM Seguridad_PermisosPersonal WHERE Legajo = (SELECT Legajo FROM Usuarios WHERE Usuario = '%1');"
                 "DELETE FROM ControlesSalida_Permisos WHERE Legajo = (SELECT Legajo FROM Usuarios WHERE Usuario = '%1');"
                 "DELETE FROM PersonalPermisosAsignacion WHERE Legajo = (SELECT Legajo FROM Usuarios WHERE Usuario = '%1');"
                 "INSERT OR IGNORE INTO Guardias_Permisos (Empresa, Legajo) SELECT Empresa, Legajo FROM Usuarios WHERE Usuario = '%1';"
                 "UPDATE Guardias_Permisos SET CambiarOfiTrafico = 0, Modificar = 0, Consultar = 0, Asistencia = 0, "
                 "AsistenciasDiferidas = 0, Cierre = 0, GenerarGuardias = 0, AsignaReintegros = 0, ConsultarReintegros = 0 "
                 "WHERE Legajo = (SELECT Legajo FROM Usuarios WHERE Usuario = '%1')")
                 .arg(usuario)),
             QString());
}
// Adds one right to whatever the user already holds, so a caller that wants exactly a given set
// runs QuitarDerechos first. The statements are INSERT OR IGNORE or an UPDATE to 1, so giving the
// same right twice is harmless.
void DarDerecho(const ServidorPrueba& s, const QString& usuario, const Derecho& d)
{
    // The company and staff number of the user, used as the subquery "u" of the last branch below.
    // The three special branches select the same columns themselves.
    const QString persona = QStringLiteral("SELECT Empresa, Legajo FROM Usuarios WHERE Usuario = '%1'").arg(usuario);
    QString sql;
    // The subsystem chooses the table. For "Guardias" the action is spliced in as a column name,
    // so {"Guardias", "AsignaReintegros"} becomes SET AsignaReintegros = 1, and a name that is no
    // column makes the statement fail. "Asignación" is compared as a QStringLiteral because
    // QLatin1String would read the two UTF-8 bytes of "ó" as two characters and never match.
    if (d.subsistema == QLatin1String("Guardias"))
        sql = QStringLiteral("UPDATE Guardias_Permisos SET %1 = 1 WHERE Legajo = (SELECT Legajo FROM Usuarios WHERE Usuario = '%2')")
                  .arg(d.accion, usuario);
    else if (d.subsistema == QLatin1String("Controles de Salida"))
        sql = QStringLiteral("INSERT OR IGNORE INTO ControlesSalida_Permisos (Empresa, Legajo, Permiso) SELECT Empresa, Legajo, '%1' "
                             "FROM Usuarios WHERE Usuario = '%2'").arg(d.accion, usuario);
    else if (d.subsistema == QStringLiteral("Asignación"))
        sql = QStringLiteral("INSERT OR IGNORE INTO PersonalPermisosAsignacion (Empresa, Legajo, Permiso) SELECT Empresa, Legajo, '%1' "
                             "FROM Usuarios WHERE Usuario = '%2'").arg(d.accion, usuario);
    else
        sql = QStringLiteral("INSERT OR IGNORE INTO Seguridad_PermisosPersonal (Empresa, Legajo, Modulo, SubSistema, Accion) "
                             "SELECT u.Empresa, u.Legajo, s.Modulo, s.SubSistema, a.Accion FROM (%1) u, Seguridad_SubSistemas s, "
                             "Seguridad_Acciones a WHERE s.Modulo = 2 AND s.Descripcion = '%2' AND a.Descripcion = '%3'")
                  .arg(persona, d.subsistema, d.accion);
    // This catches a statement that fails, not one that inserts no row. In the general branch a
    // subsystem or action whose description is not found yields an empty SELECT and no error; the
    // right is then not given, and the mistake shows later, when the call under test still does
    // nothing.
    QCOMPARE(s.EjecutarSql(sql), QString());
}

// How many times each column that records a user (a name, or the user's
// id in a ...UsuarioId column) holds `usuario`, by table and column.
QMap<QString, int> Menciones(const ServidorPrueba& s, const QString& usuario)
{
    // Columns that record a user by number hold the rowid of Usuarios, so it is fetched once here
    // and compared with the ...Id columns below.
    const QString id = s.ConsultarSql(QStringLiteral("SELECT rowid FROM Usuarios WHERE Usuario = '%1'").arg(usuario));
    const QStringList columnas = s.ConsultarSql(QStringLiteral(
        "SELECT group_concat(m.name || '.' || c.name, ' ') FROM sqlite_master m, pragma_table_info(m.name) c "
        "WHERE m.type = 'table' AND c.name LIKE '%usuario%' AND m.name <> 'Usuarios'")).split(u' ', Qt::SkipEmptyParts);
    QMap<QString, int> menciones;
    for (const QString& columna : columnas) {
        // Splits at the first dot: "Guardias.UsuarioAlta" would give the table "Guardias" and the
        // field "UsuarioAlta". The complete "Table.Column" text stays the key of the result, so
        // two counts taken at different times can be compared column by column.
        const QString tabla = columna.section(u'.', 0, 0), campo = columna.section(u'.', 1);
        // A column name ending in "Id" is compared with the rowid, any other with the name. Both
        // forms are needed because some calls name the supervisor by number, as ConceptoDeServicio
        // and TripulacionDeModelo do.
        const QString valor = campo.endsWith(QLatin1String("Id"), Qt::CaseInsensitive) ? id : usuario;
        // The stored value is cast to text, trimmed and put in upper case, so "superv " counts as
        // SUPERV and the number 7 equals the text '7'. The value searched for is not converted, so
        // the user names passed in must already be in upper case, as SUPERV, DESPACH and VENCIDO
        // are.
        menciones.insert(columna, s.ConsultarSql(QStringLiteral("SELECT count(*) FROM \"%1\" WHERE upper(trim(CAST(\"%2\" AS TEXT))) = '%3'")
                                                     .arg(tabla, campo, valor)).toInt());
    }
    return menciones;
}

// The tables a call changed, from two digests of the database (the
// engine's table of sessions aside: taking a lock enters the session).
QStringList Cambiadas(const QMap<QString, QByteArray>& antes, const QMap<QString, QByteArray>& despues)
{
    // Walks the later digest, so a table that exists only there is compared with an empty
    // QByteArray and counts as changed, while one that exists only in the earlier digest is not
    // reported. An empty result is what the tests take as "nothing was written".
    QStringList tablas;
    for (auto it = despues.cbegin(); it != despues.cend(); ++it)
        if (it.key() != QLatin1String("ServidorSesiones") && antes.value(it.key()) != it.value())
            tablas << it.key();
    return tablas;
}

// Runs `sql` on the clerk's connection, logged in as `usuario`: it changes
// the database, no user column comes to hold the supervisor the call names
// and, when `registra`, one comes to hold `usuario`.
void GrabaComoLaSesion(const ServidorPrueba& s, ClientePrueba& cliente, const QString& sql, const QString& usuario, bool registra)
{
    // The counts of both users and the digests are taken before the call, on whatever the
    // preparation left behind. Only growth after this point is judged, so mentions of the
    // supervisor already in the demo data do no harm.
    const QMap<QString, int> nombrado = Menciones(s, kNombrado);
    const QMap<QString, int> propias = Menciones(s, usuario);
    const QMap<QString, QByteArray> antes = s.Huellas();
    cliente.Ejecutar(sql);
    // The diagnostics and the returned rows are kept only for the failure message: the return code
    // of the call is not tested here, since what counts is what the tables hold afterwards.
    QStringList respuesta = cliente.Diagnosticos();
    respuesta << Lineas(cliente.Filas());
    // Without this check a call that did nothing would pass the next one trivially, because no
    // column would have come to hold the supervisor. It also catches a right that was not really
    // given.
    QVERIFY2(!Cambiadas(antes, s.Huellas()).isEmpty(), qPrintable(sql + u'\n' + respuesta.join(u'\n')));
    // Compares counts and not rows: a column is listed when its mentions rise, say from 3 to 4,
    // and not when they stay at 3 or fall. A column missing from the earlier map starts from 0.
    auto crecidas = [](const QMap<QString, int>& antes, const QMap<QString, int>& despues) {
        QStringList columnas;
        for (auto it = despues.cbegin(); it != despues.cend(); ++it)
            if (it.value() > antes.value(it.key()))
                columnas << it.key();
        return columnas;
    };
    // Covers every user column of the database and not just those of the table the call is meant
    // to write, so a supervisor's name recorded in a history or a detail table fails the test too.
    const QStringList comoNombrado = crecidas(nombrado, Menciones(s, kNombrado));
    QVERIFY2(comoNombrado.isEmpty(), qPrintable(QStringLiteral("recorded as ") + kNombrado + ": " + comoNombrado.join(u' ')));
    // Skipped when `registra` is false, for calls whose tables keep no user: the change itself and
    // the absence of the supervisor are then all that can be checked.
    if (registra)
        QVERIFY2(!crecidas(propias, Menciones(s, usuario)).isEmpty(), qPrintable(QStringLiteral("not recorded as ") + usuario));
}

// What the clerk sends: the window's call or batch.
using Texto = std::function<QString(const ServidorPrueba&)>;

// Runs a query that must find something. The builders below compose their calls from its result,
// so an empty answer stops the whole program and prints the query, instead of letting a call go
// out with empty arguments and fail for an unrelated reason. Since || with a NULL yields NULL, a
// single NULL column also empties the text; that is why columns that may be NULL are wrapped in
// coalesce.
QString Unico(const ServidorPrueba& s, const QString& sql)
{
    const QString valor = s.ConsultarSql(sql);
    if (valor.isEmpty())
        qFatal("the demo data has no row for: %s", qPrintable(sql));
    return valor;
}

// A paid voucher with an amount still to settle: company|number|employer|file.
QStringList VoucherPendiente(const ServidorPrueba& s)
{
    // The four parts are used by position: v[0] company, v[1] voucher number, v[2] the employee's
    // company, v[3] the employee's number. ORDER BY with LIMIT 1 makes the choice repeatable, so
    // the builders that share this helper work on the same voucher when the data are the same.
    return Unico(s, "SELECT Empresa || '|' || Numero || '|' || EmpresaLegajo || '|' || Legajo FROM PersonalReintegros "
                    "WHERE Estado = 'P' AND ARendir - Rendido > 0 ORDER BY Numero LIMIT 1")
        .split(u'|');
}

// The date in month/day/year order, as the calls write it, taken from RelojSistema like the other
// relative dates of these builders.
QString Hoy() { return RelojSistema::Hoy().toString(QStringLiteral("MM/dd/yyyy")); }

QString Cierre(const QString& tipo)
{
    // The rows of the test pass 'C' and 'P' here, which exercises the same procedure and the same
    // right with its two kinds of closing.
    return QStringLiteral("{Call Cajas_Cierre_Generar5 ('RET001', 'SUPERV', '%1')}").arg(tipo);
}

QString RendicionPEVM(const ServidorPrueba& s)
{
    // Both identifiers of the closing are needed, one for each of the first two arguments of the
    // TmpIns call.
    const QStringList cierre = Unico(s, "SELECT CierreCajaId || '|' || PEVMCierreCajaId FROM PEVM_CierresCaja WHERE Conexion IS NULL "
                                        "ORDER BY PEVMCierreCajaId LIMIT 1")
                                   .split(u'|');
    // The three calls share the key 'k': the first empties the batch, the second adds the closing
    // and the third settles it. The batch starts by clearing because the test sends the same text
    // twice on one connection, once to be refused and once to go through, and the rows of the
    // first attempt must not add to the second.
    return QStringLiteral("{Call PEVM_Cierres_Caja_TmpDel ('k')} {Call PEVM_Cierres_Caja_TmpIns ('%1', '%2', 'k')} "
                          "{Call PEVM_Cierres_Caja_Rendir ('ZOL', 'RET001', 'SUPERV', 'k')}")
        .arg(cierre.value(0), cierre.value(1));
}

QString RendicionConComprobantes(const ServidorPrueba& s)
{
    const QStringList v = VoucherPendiente(s);
    // The supervisor is named in the row of the batch, not in the closing call, which carries just
    // the key 'k'. This covers a user that reaches the procedure through the batch. The voucher
    // number %2 goes unquoted, as a number, unlike the other values.
    return QStringLiteral("{Call Personal_Rendicion_Tmp_Delete ('k')} "
                          "{Call Personal_Rendicion_Tmp_Insert ('%1', 'RET001', %2, '%3', '%4', '%5', 'Peaje', '100', 'SUPERV', "
                          "'COMP', 'CO', 'k')} {Call Personal_Rendicion_Cabecera_Alta ('k')}")
        .arg(v[0], v[1], v[2], v[3], Hoy());
}

QString RendicionDeUnItem(const ServidorPrueba& s)
{
    const QStringList v = VoucherPendiente(s);
    // The same voucher and amount as RendicionConComprobantes, in one call without a batch, so the
    // supervisor is named directly among the arguments.
    return QStringLiteral("{Call Rendicion_Reintegro2 ('%1', 'RET001', %2, '%3', '%4', '%5', 'Peaje', '100', 'SUPERV', "
                          "'COMP Comprobante de Gastos')}")
        .arg(v[0], v[1], v[2], v[3], Hoy());
}

QString MovimientoPersonal(const ServidorPrueba& s)
{
    const QStringList v = VoucherPendiente(s);
    // Takes from the voucher just its company and its employee, v[0], v[2] and v[3]; the voucher
    // number v[1] has no place in this call.
    return QStringLiteral("{Call Personal_CtaCte2_Alta ('%1', '%2', '%3', '%4', 'AN', 'Anticipo', '100', 'SUPERV')}")
        .arg(v[0], v[2], v[3], Hoy());
}

QString MovimientoAgencia(const ServidorPrueba&)
{
    // Needs nothing from the database, and writes once the session may. That is why it also serves
    // for the expired password row and for the connections without a login in
    // sinIngresoNoHayDerechos.
    return QStringLiteral("{?=Call Agencias_Movimientos_Alta ('ZOL', 'RET001', '%1', 'DEP', 'Dep', '100', 'SUPERV')}").arg(Hoy());
}

QString PagoDeVales(const ServidorPrueba& s)
{
    // The voucher and its authorised total, as the payment list reads them.
    const QStringList vale = Unico(s, "SELECT Numero || '|' || printf('%.2f', TotalAutorizado) FROM PersonalReintegros "
                                      "WHERE Empresa = 'ZOL' AND Estado = 'I' AND ImpresoFecha IS NOT NULL ORDER BY Numero LIMIT 1")
                                 .split(QLatin1Char('|'));
    // The voucher is put in the batch first and the closing call pays what the batch holds, naming
    // the supervisor. PagoExtraordinario finds the ending '1', '0', '0', '0')} of this text and
    // replaces it, so a change to these last four arguments has to be made there as well;
    // otherwise its replacement would find nothing and it would send an ordinary payment.
    return QStringLiteral("{Call Personal_Reintegros_TmpDel} {Call Personal_Reintegros_TmpIns ('ZOL', '%1')} "
                          "{Call Personal_Reintegros_Pagar3 ('ZOL', 'RET001', 'SUPERV', '%2', '1', '0', '0', '0')}")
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
    return QStringLiteral("{Call Personal_Reintegros_Ajuste_Rendicion_Pendiente ('%1', '%2', 'RET001', '%3', '%4', 'SUPERV', '%5', '1')}")
        .arg(v.value(0), v.value(1), v.value(2), v.value(3), v.value(4));
}

// Arguments of a call, quoted.
QString Argumentos(const QStringList& valores)
{
    // Wraps each value in single quotes and joins them with commas: {"ZOL", "", "7"} becomes
    // 'ZOL', '', '7'. Nothing is escaped, so a value must not contain an apostrophe. An empty
    // QString goes out as '', which still holds its place among the positional arguments.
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
    // The call takes its arguments by position, so the count matters more than any one value: 6
    // here, 16 zeros from the loop and 13 at the end make 35, with the supervisor as number 33.
    // The amount 100 appears at positions 6, 29 and 31. Adding or dropping a zero moves every
    // later value into another parameter.
    QStringList alta{QStringLiteral("ZOL"), v.value(3), v.value(4), QString(), QStringLiteral("1"), QStringLiteral("100")};
    for (int k = 0; k < 16; ++k)
        alta << QStringLiteral("0");
    alta << QStringLiteral("0") << QStringLiteral("0") << QStringLiteral("0") << QStringLiteral("0") << QStringLiteral("0")
         << QStringLiteral("H") << QStringLiteral("100") << QStringLiteral("0") << QStringLiteral("100") << QStringLiteral("0")
         << QStringLiteral("SUPERV") << QStringLiteral("0") << QStringLiteral("0");
    // The section goes into the batch before the voucher is created from it. The service's date is
    // repeated in the tenth and eleventh places of the row, so the section begins and ends at the
    // same moment. The supervisor is named in the closing call and not in the row.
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
    // Again by position: 7 values here, 8 zeros, one empty value, 12 zeros and 6 more make 34
    // arguments, the supervisor being the last. The 50 added to the voucher appears at positions
    // 7, 30 and 32.
    QStringList ajuste{v.value(0), v.value(1), v.value(2), v.value(3), QString(), QStringLiteral("1"), QStringLiteral("50")};
    for (int k = 0; k < 8; ++k)
        ajuste << QStringLiteral("0");
    ajuste << QString();
    for (int k = 0; k < 12; ++k)
        ajuste << QStringLiteral("0");
    ajuste << QStringLiteral("H") << QStringLiteral("50") << QStringLiteral("0") << QStringLiteral("50") << QStringLiteral("0")
           << QStringLiteral("SUPERV");
    // The row has 13 values, and v.value(8), the arrival, is both the eleventh and the last of
    // them: the section is closed at the very time it arrived, so the adjustment changes the
    // amounts and not the hours.
    return QStringLiteral("{Call Personal_Reintegros_Items_TmpDel} {Call Personal_Reintegros_Items_TmpIns2 (%1)} "
                          "{Call Personal_Reintegros_Ajuste_Alta (%2)}")
        .arg(Argumentos({v.value(0), QStringLiteral("1"), v.value(4), v.value(5), v.value(6), QStringLiteral("0"), QStringLiteral("0"),
                         QString(), QString(), v.value(7), v.value(8), QString(), v.value(8)}),
             Argumentos(ajuste));
}

// A service open for boarding: company|code|departure (as a call writes it)|first stop|last stop.
QStringList ServicioDeEmbarque(const ServidorPrueba& s)
{
    // The first and last stop are found by sorting the route's stops by Orden in both directions.
    // The EXISTS at the end keeps out services whose route has no stops: their subqueries would
    // give NULL and blank the whole joined text.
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
    // Empties the batch, adds one ticket from the first stop to the last and closes the sale. The
    // supervisor is named in the closing call. The departure v.value(2) is sent both as the
    // service's date and as the eleventh value of the row.
    return QStringLiteral("{Call Boletos_Embarcados_Venta_Tmp_Baja} {Call Boletos_Embarcados_Venta_Tmp_Alta2 (%1)} "
                          "{Call Boletos_Embarcados_Venta_Alta2 ('ZOL', 'RET001', 'SUPERV')}")
        .arg(Argumentos({v.value(0), v.value(1), v.value(2), QStringLiteral("49999001"), QStringLiteral("0"), v.value(3), v.value(4),
                         QStringLiteral("1000"), QStringLiteral("RET001"), QStringLiteral("RET001"), v.value(2), QString(),
                         v.value(0), QString()}));
}

QString ListaDeEmbarcados(const ServidorPrueba& s)
{
    // The same ticket as the only row of the service's boarded list, at the amount charged.
    const QStringList v = ServicioDeEmbarque(s);
    // Twelve values here and fourteen appended below make a row of 26, in the order of the
    // procedure's parameters. The supervisor is the eleventh, so this row names him as the user of
    // the batch.
    QStringList fila{v.value(0), v.value(1), v.value(2), QStringLiteral("49999001"), QStringLiteral("RET001"), v.value(3),
                     v.value(4), QStringLiteral("1000"), QStringLiteral("0"), v.value(2), QStringLiteral("SUPERV"), v.value(2)};
    fila << QStringLiteral("0") << QStringLiteral("0") << QStringLiteral("0") << QStringLiteral("1") << QStringLiteral("1")
         << QString() << QString() << v.value(0) << QString() << QString() << QString() << QString() << QStringLiteral("0")
         << QString();
    // The supervisor is named twice, in the row above and as the fourth argument of the closing
    // call, so the test covers both ways by which his name could reach the tables.
    return QStringLiteral("{Call Boletos_Embarcados_Tmp_Limpiar} {Call Boletos_Embarcados_Tmp_Alta6 (%1)} "
                          "{Call Boletos_Embarcados_Alta7 (%2)}")
        .arg(Argumentos(fila), Argumentos({v.value(0), v.value(1), v.value(2), QStringLiteral("SUPERV")}));
}

QString ValeDeGuardia(const ServidorPrueba& s)
{
    // A closed guard-shift entry of a driver with no voucher for it: a breakfast.
    const QStringList v = Unico(s, "SELECT gp.Id || '|' || p.Empresa || '|' || p.Legajo FROM GuardiasPersonal gp "
                                   "JOIN Personal p ON p.Legajo = gp.Legajo WHERE gp.CierreFecha IS NOT NULL AND NOT EXISTS "
                                   "(SELECT 1 FROM PersonalGuardiasReintegrosItems i WHERE i.GuardiasPersonalId = gp.Id) "
                                   "ORDER BY gp.Id LIMIT 1")
                              .split(u'|');
    // Six values here, 13 zeros and six more make 25 arguments, the supervisor last. The amount
    // 100 is at positions 6, 20 and 24.
    QStringList alta{QStringLiteral("ZOL"), v.value(1), v.value(2), QString(), QStringLiteral("1"), QStringLiteral("100")};
    for (int k = 0; k < 13; ++k)
        alta << QStringLiteral("0");
    alta << QStringLiteral("100") << QStringLiteral("0") << QString() << QStringLiteral("0") << QStringLiteral("100")
         << QStringLiteral("SUPERV");
    // The row of the batch carries the company, a sequence number and the id of the guard-shift
    // entry; the employee goes in the closing call. The three calls depend on this order, since
    // the last one takes its item from the batch.
    return QStringLiteral("{Call Personal_Guardias_Reintegros_Items_tmpDel} "
                          "{Call Personal_Guardias_Reintegros_Items_TmpIns_V30 ('ZOL', '1', '%1')} "
                          "{Call Personal_Guardias_Reintegros_Alta (%2)}")
        .arg(v.value(0), Argumentos(alta));
}


// A ZOL service on sale that leaves in the coming days:
// company|code|departure (as a call writes it)|id.
QStringList ServicioEnVenta(const ServidorPrueba& s)
{
    // The text passes through arg() although it holds strftime's %m/%d/%Y %H:%M: arg() replaces a
    // % followed by a digit, so these stay as they are and just %1 receives the time from
    // AhoraSql. This uses ConsultarSql and not Unico, and the callers index up to v[3], so the
    // demo data must hold a service that meets the conditions.
    return s.ConsultarSql(QStringLiteral("SELECT Empresa || '|' || Servicio || '|' || strftime('%m/%d/%Y %H:%M', Fecha) || '|' || "
                                         "ServicioId FROM Servicios WHERE Empresa = 'ZOL' AND Estado = 'AC' AND Recorrido IS NOT NULL "
                                         "AND Fecha > %1 ORDER BY Fecha, ServicioId LIMIT 1")
                              .arg(Pruebas::AhoraSql(1)))
        .split(u'|');
}

QString Llamar(const QString& procedimiento, const QStringList& argumentos)
{
    // Both texts are filled in by one two-argument arg(), so a % inside an argument is not taken
    // for a marker. Calls that expect a return value are written out by their builders with
    // "{?=Call" instead.
    return QStringLiteral("{Call %1 (%2)}").arg(procedimiento, Argumentos(argumentos));
}

// The parameters: a stop added to the connections, the longest wait, the
// general parameters of a company (the whole list, one value changed).
QString ParadaDeCombinacion(const ServidorPrueba& s)
{
    // Takes the lowest stop that is not yet in the list, so that adding it changes a table. No
    // user is named, which is why its row in the test is marked SinUsuario.
    return Llamar(QStringLiteral("Servicios_Combinaciones_Parametros_ParadasUpd"),
                  {Unico(s, "SELECT min(Parada) FROM Paradas WHERE Parada NOT IN (SELECT Parada FROM ServiciosCombinacionesParadas)"),
                   QStringLiteral("1")});
}
QString EsperaDeCombinacion(const ServidorPrueba& s)
{
    // Adds 7 to the longest wait stored, so the new value differs from the current one whatever
    // the data hold: 60 becomes 67, and an empty table, read as 0, gives 7. Saving the same value
    // would leave the digests equal and fail the test.
    return Llamar(QStringLiteral("Servicios_Combinaciones_Parametros_Upd"),
                  {QString::number(s.ConsultarSql(QStringLiteral("SELECT coalesce(max(MinutosMaximosEspera), 0) FROM "
                                                                 "ServiciosCombinacionesParametros")).toInt() + 7)});
}
QString ParametrosGenerales(const ServidorPrueba& s)
{
    // Rows are separated by '~' and fields by '|', so no stored text may contain either. Each
    // nullable value has its coalesce because group_concat skips NULLs: one NULL field would
    // silently drop its parameter from the list that is sent back.
    const QStringList filas = Unico(s, "SELECT group_concat(Categoria || '|' || Parametro || '|' || coalesce(ValorReal, 0) || '|' || "
                                       "coalesce(ValorInt, 0) || '|' || coalesce(strftime('%m/%d/%Y', ValorDate), '01/01/1900') || "
                                       "'|' || coalesce(ValorTexto, ''), '~') FROM ParametrosGeneralesTrafico WHERE Empresa = 'ZOL'")
                                  .split(u'~');
    QString lote = QStringLiteral("{Call Parametros_Generales_Tmp_Del ('ZOL')}");
    // Sends the complete list as it was read, with a single difference: " cambiado" is added to
    // the text f[5] of the first parameter, so that the save has something to change. f[1], the
    // parameter's name, is sent twice, as the third and the fourth argument. The supervisor is
    // named in the closing call alone.
    for (int i = 0; i < filas.size(); ++i) {
        QStringList f = filas[i].split(u'|');
        if (i == 0)
            f[5] += QStringLiteral(" cambiado");
        lote += QStringLiteral(" {?=Call Parametros_Generales_Trafico_Tmp_Ins (%1)}")
                    .arg(Argumentos({QStringLiteral("ZOL"), f[0], f[1], f[1], f[2], f[3], f[4], f[5]}));
    }
    return lote + u' ' + Llamar(QStringLiteral("Parametros_Generales_Trafico_Ins2"), {QStringLiteral("ZOL"), kNombrado});
}

// The fares, agencies and promotions of a service on sale.
QString ComisionDeAgencia(const ServidorPrueba& s)
{
    const QStringList v = ServicioEnVenta(s);
    // The agency's mark on that service: its own row for the service, else the agency's.
    const QStringList a = Unico(s, QStringLiteral("SELECT ae.Agencia || '|' || coalesce(aes.Comision, ae.Comision) FROM "
                                                  "Agencias_Empresas ae LEFT JOIN Agencias_Empresas_Servicios aes ON "
                                                  "aes.ServicioId = %1 AND aes.Agencia = ae.Agencia WHERE ae.Empresa = 'ZOL' "
                                                  "ORDER BY ae.Agencia LIMIT 1")
                                       .arg(v[3]))
                              .split(u'|');
    // The opposite of the current mark: '1' becomes '0', and anything else becomes '1'. The old
    // and the new value both go into the row, and they must differ for the save to write
    // something.
    const QString otra = a.value(1) == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1");
    return QStringLiteral("{Call Agencias_Empresas_Servicios_Tmp_Del} ")
        + Llamar(QStringLiteral("Agencias_Empresas_Servicios_Tmp_Ins"), {v[0], a.value(0), v[1], v[2], a.value(1), otra, kNombrado})
        + u' ' + Llamar(QStringLiteral("Agencias_Empresas_Servicios_Ins"), {v[0], v[1], v[2], kNombrado});
}
QString AgenciaDeTrafico(const ServidorPrueba& s)
{
    const QStringList v = ServicioEnVenta(s);
    // An office is chosen that is neither the service's main one nor among its additional ones,
    // since adding one already there would change nothing. The one arg() fills both uses of %1.
    const QString agencia = s.ConsultarSql(QStringLiteral("SELECT min(Agencia) FROM Agencias WHERE Empresa = 'ZOL' AND EsTrafico = 'S' "
                                                          "AND Agencia <> (SELECT AgenciaTrafico FROM Servicios WHERE ServicioId = %1) "
                                                          "AND Agencia NOT IN (SELECT Agencia FROM Servicios_Agencias_Trafico "
                                                          "WHERE ServicioId = %1)").arg(v[3]));
    // Just the row of the batch names the supervisor; the closing call identifies the service and
    // no user. If the procedure copied the user from the batch, GrabaComoLaSesion would find the
    // supervisor in a table.
    return QStringLiteral("{Call Servicios_Agencias_Trafico_Tmp_Delete} ")
        + Llamar(QStringLiteral("Servicios_Agencias_Trafico_Tmp_Insert"), {v[0], v[1], v[2], agencia, kNombrado}) + u' '
        + Llamar(QStringLiteral("Servicios_Agencias_Trafico_Insert"), {v[0], v[1], v[2]});
}
QString DescuentoDeServicio(const ServidorPrueba& s)
{
    const QStringList v = ServicioEnVenta(s);
    // Takes the lowest discount type the service does not have yet, so that switching it on with
    // '1' is a real change.
    const QString tipo = s.ConsultarSql(QStringLiteral("SELECT min(Tipo) FROM Descuentos WHERE Empresa = 'ZOL' AND Tipo NOT IN "
                                                       "(SELECT Tipo FROM ServiciosDescuentos WHERE ServicioId = %1)").arg(v[3]));
    return Llamar(QStringLiteral("Servicios_Descuento_Asignar"), {v[0], v[1], v[2], tipo, QStringLiteral("1"), kNombrado});
}
QString PromocionDeServicio(const ServidorPrueba& s)
{
    const QStringList v = ServicioEnVenta(s);
    // As with the discount, a promotion not yet assigned to the service is chosen, so that the
    // call adds one.
    const QString promocion = s.ConsultarSql(QStringLiteral("SELECT min(TarifarioId) FROM TarifariosEspeciales WHERE Empresa = 'ZOL' AND "
                                                            "TarifarioId NOT IN (SELECT TarifarioId FROM ServiciosTarifariosEspeciales "
                                                            "WHERE ServicioId = %1)").arg(v[3]));
    return Llamar(QStringLiteral("Servicios_Promocion_Asignar"), {v[0], v[1], v[2], promocion, QStringLiteral("1"), kNombrado});
}
QString FormasDePagoDeServicio(const ServidorPrueba& s)
{
    const QStringList v = ServicioEnVenta(s);
    // Five calls in a fixed order: clear the batch, add the date of the service, add a discount,
    // add a form of payment, and then apply them. The last is the one that names the supervisor
    // and identifies the service by company and code, while its date was given in the batch.
    return QStringLiteral("{Call Servicios_Promociones_Fechas_Limpiar} ")
        + Llamar(QStringLiteral("Servicios_Promociones_Fechas_Alta"), {v[0], v[1], v[2]}) + u' '
        + Llamar(QStringLiteral("Descuentos_Servicios_Tmp_Alta"), {v[0], Unico(s, "SELECT min(Tipo) FROM Descuentos WHERE Empresa = 'ZOL'")})
        + u' '
        + Llamar(QStringLiteral("FormasPagos_Servicios_Tmp_Alta"),
                 {v[0], Unico(s, "SELECT min(Forma) FROM FormasPago WHERE Empresa = 'ZOL'"), QStringLiteral("S"), QStringLiteral("N")})
        + QStringLiteral(" {?=Call Servicios_FpagoDto_Modificar2 (%1)}").arg(Argumentos({v[0], v[1], kNombrado}));
}
QString PuntosDeServicio(const ServidorPrueba& s)
{
    const QStringList v = ServicioEnVenta(s);
    return Llamar(QStringLiteral("Servicios_PuntosAdicionales_Modificar"), {v[0], v[1], v[2], QStringLiteral("123"), kNombrado});
}
QString TipoDeTarifa(const ServidorPrueba& s)
{
    const QStringList v = ServicioEnVenta(s);
    // Codigo IS NOT (...) compares NULL as a value. With <> a service that has no tariff type
    // would make each comparison NULL and no type would be found.
    const QString tipo = s.ConsultarSql(QStringLiteral("SELECT min(Codigo) FROM Tarifarios_Tipos WHERE Empresa = 'ZOL' AND Anulado = 0 "
                                                       "AND Codigo IS NOT (SELECT TarifaTipo FROM Servicios WHERE ServicioId = %1)")
                                            .arg(v[3]));
    return Llamar(QStringLiteral("Servicios_Tipo_Tarifa_Asi"), {v[0], v[1], v[2], tipo, kNombrado});
}
QString TipoDeMovimiento(const ServidorPrueba&)
{
    // The date goes in day/month/year order here, unlike the month/day/year of Hoy(). 'A' adds the
    // type under the code 'ZQ1'.
    return QStringLiteral("{?=Call Agencias_Movimientos_Tipos_ABM (%1)}")
        .arg(Argumentos({QStringLiteral("A"), QStringLiteral("ZOL"), QStringLiteral("ZQ1"), QStringLiteral("Prueba"), QStringLiteral("1"),
                         QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1"),
                         RelojSistema::Hoy().toString(QStringLiteral("dd/MM/yyyy")), kNombrado}));
}
QString MovimientoDeCambioDeAgencia(const ServidorPrueba&)
{
    return QStringLiteral("{?=Call Agencias_Movimientos_Anteriores_Alta ('ZOL', 'RET001', '%1', 'DEP', 'Dep', '100', '%2', '7')}")
        .arg(Hoy(), kNombrado);
}
QString CondicionesLegales(const ServidorPrueba& s)
{
    // The operation depends on the data: 'M' modifies when the company already has conditions, 'A'
    // adds them when the count is 0. ConsultarSql returns text, so the count is compared with the
    // string "0".
    const bool tiene = s.ConsultarSql(QStringLiteral("SELECT count(*) FROM BoletosCondicionesLegales WHERE Empresa = 'ZOL'")) != u"0";
    return Llamar(QStringLiteral("Boletos_Rutinas_CondicionesLegales_ABM"),
                  {tiene ? QStringLiteral("M") : QStringLiteral("A"), QStringLiteral("ZOL"), QString(), QString(),
                   QStringLiteral("Condiciones de prueba"), kNombrado});
}
QString PlantillaDeReintegros(const ServidorPrueba& s)
{
    // The template is modified in place, so its code and its current description are sent together
    // with the new description "Cambiada", which is what makes the save differ from what is
    // stored.
    const QStringList p = Unico(s, "SELECT Empresa || '|' || Codigo || '|' || Descripcion FROM Reintegros_Plantillas "
                                   "WHERE length(Codigo) = 3 ORDER BY Empresa, Codigo LIMIT 1").split(u'|');
    return Llamar(QStringLiteral("Personal_Reintegros_Plant_ABM"),
                  {QStringLiteral("M"), p.value(0), p.value(1), p.value(2), QStringLiteral("Cambiada"), QStringLiteral("1"),
                   QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("10"), kNombrado});
}
QString PlantillaDeReintegrosAnulada(const ServidorPrueba& s)
{
    // Picks a template that is not annulled, so that setting the mark to '1' is a change.
    const QStringList p = Unico(s, "SELECT Empresa || '|' || Codigo FROM Reintegros_Plantillas WHERE Anulada = '0' "
                                   "ORDER BY Empresa, Codigo LIMIT 1").split(u'|');
    return Llamar(QStringLiteral("Personal_Reintegros_Plant_Baja"), {p.value(0), p.value(1), QStringLiteral("1"), kNombrado});
}


// A call that names its arguments: every other one goes empty.
QString PorNombre(const QString& procedimiento, const QMap<QString, QString>& valores, bool conRetorno = false)
{
    // Reads the procedure's header to know its parameters and their order. An unknown procedure
    // stops the program with its name, because no call could be written for it.
    const Servidor::Procedimiento* p = Servidor::BuscarProcedimiento(procedimiento);
    if (!p)
        qFatal("no procedure %s", qPrintable(procedimiento));
    QStringList argumentos;
    // Goes through the declared parameters and not through `valores`, so the arguments come out in
    // the right order and number. The leading "@" is dropped before the lookup: "@Empresa" is
    // found under "Empresa". Keys must match in upper and lower case, and a key that is no
    // parameter is ignored without notice, its value never being sent.
    for (const Servidor::Parametro& parametro : p->cabecera.parametros)
        argumentos << valores.value(QString::fromUtf8(parametro.nombre).mid(1));
    return QStringLiteral("{%1Call %2 (%3)}").arg(conRetorno ? QStringLiteral("?=") : QString(), procedimiento, Argumentos(argumentos));
}

QString Dia(int dias, const char* hora)
{
    // The space at the end of the date format separates it from the hour: Dia(40, "08:00") is the
    // day forty days from now, followed by 08:00.
    return RelojSistema::Hoy().addDays(dias).toString(QStringLiteral("MM/dd/yyyy ")) + QLatin1String(hora);
}

// An off-line trip still to run: company|code|departure|id, of the old
// format or of the new.
QStringList FueraDeLinea(const ServidorPrueba& s, bool nuevo)
{
    // The format is kept in a table of its own, where older trips may have no row. The LEFT JOIN
    // keeps those and coalesce reads the missing mark as '0', the old format. The %m and %d of
    // strftime survive arg(), since no digit follows their %.
    return s.ConsultarSql(QStringLiteral("SELECT s.Empresa || '|' || s.Servicio || '|' || strftime('%m/%d/%Y %H:%M', s.Fecha) || '|' || "
                                         "s.ServicioId FROM Servicios s LEFT JOIN ServiciosFueraLineaFormatos f ON f.ServicioId = s.ServicioId "
                                         "WHERE s.Estado = 'FL' AND s.Recorrido IS NULL AND s.Empresa = 'ZOL' AND coalesce(f.FormatoNuevo, '0') = '%1' "
                                         "AND s.Fecha > %2 ORDER BY s.ServicioId LIMIT 1")
                              .arg(nuevo ? QStringLiteral("1") : QStringLiteral("0"), Pruebas::AhoraSql(1)))
        .split(u'|');
}
QString FueraDeLineaNuevo(const ServidorPrueba& s)
{
    // A trip forty days ahead that leaves at 08:00, arrives at 14:00 and starts back at 20:00, so
    // the three times are in order. 'A' adds it. Parameters not listed here go out empty through
    // PorNombre.
    return PorNombre(QStringLiteral("Servicios_FueraLinea_Alta6"),
                     {{"Empresa", "ZOL"}, {"Fecha", Dia(40, "08:00")}, {"IdaOrigen", "101 Retiro"}, {"IdaDestino", "125 Mar del Plata"},
                      {"FechaIdaDestino", Dia(40, "14:00")}, {"FechaVueltaDestino", Dia(40, "20:00")}, {"Distancia", "400"},
                      {"PlanoMicro", Unico(s, "SELECT min(Distribucion) FROM Distribuciones WHERE Empresa = 'ZOL'")},
                      {"Usuario", kNombrado}, {"Operacion", "A"}, {"CantCopias", "1"}, {"ValorKM", "0"}, {"Especial", "0"}});
}
QString FueraDeLineaViejo(const ServidorPrueba& s)
{
    const QStringList v = FueraDeLinea(s, false);
    // The current arrival and bus map are read so that the modification 'M' sends back what the
    // trip already has; the change lies in the remark "Cambiado". The arrival fills both the
    // arrival and the return time.
    const QStringList d = s.ConsultarSql(QStringLiteral("SELECT strftime('%m/%d/%Y %H:%M', Llegada) || '|' || Distribucion FROM Servicios "
                                                        "WHERE ServicioId = ") + v.value(3)).split(u'|');
    return PorNombre(QStringLiteral("Servicios_FueraLinea_Alta5"),
                     {{"Empresa", v.value(0)}, {"Servicio", v.value(1)}, {"Fecha", v.value(2)}, {"FechaIdaDestino", d.value(0)},
                      {"FechaVueltaDestino", d.value(0)}, {"PlanoMicro", d.value(1)}, {"Observaciones", "Cambiado"},
                      {"Usuario", kNombrado}, {"Operacion", "M"}, {"ValorKM", "0"}, {"Especial", "0"}, {"Bano", "1"}});
}
QString CopiaDeFueraDeLinea(const ServidorPrueba& s, bool nuevo)
{
    // The format decides both the trip that is picked and the procedure that copies it: Copiar3
    // for the new format and Copiar2 for the old. The time 07:00 can stand inside the date format
    // because digits and colons are not format letters and are copied as they are.
    const QStringList v = FueraDeLinea(s, nuevo);
    return Llamar(nuevo ? QStringLiteral("Servicios_FueraLinea_Copiar3") : QStringLiteral("Servicios_FueraLinea_Copiar2"),
                  {v.value(3), RelojSistema::Hoy().addDays(41).toString(QStringLiteral("yyyy-MM-dd 07:00")), kNombrado, QStringLiteral("1")});
}
QString PasajerosDeFueraDeLinea(const ServidorPrueba& s)
{
    // The list is accepted for a trip of the new format. The passenger goes into the batch without
    // any user, and the closing call names the supervisor.
    const QStringList v = FueraDeLinea(s, true);
    return QStringLiteral("{Call Servicios_FueraLinea_Pasajeros_tmp_Baja} ")
        + PorNombre(QStringLiteral("Servicios_FueraLinea_Pasajeros_tmp_Alta"),
                    {{"Empresa", v.value(0)}, {"Servicio", v.value(1)}, {"Fecha", v.value(2)}, {"Orden", "1"}, {"Butaca", "3"},
                     {"Nombre", "PRUEBA, Ana"}, {"Sexo", "F"}, {"TipoDoc", "DNI"}, {"NroDoc", "30111222"}})
        + u' ' + Llamar(QStringLiteral("Servicios_FueraLinea_Pasajeros_ABM"), {v.value(0), v.value(1), v.value(2), kNombrado});
}
QString CabeceraDeFueraDeLinea(const ServidorPrueba& s)
{
    const QStringList v = FueraDeLinea(s, true);
    // Identifies the trip by company, code and departure, and sets one vehicle plate for its list;
    // the rest of the header goes empty.
    return PorNombre(QStringLiteral("Servicios_FueraLinea_Pasajeros_Cabecera_Alta"),
                     {{"Empresa", v.value(0)}, {"Servicio", v.value(1)}, {"Fecha", v.value(2)}, {"Dominio", "AB123CD"},
                      {"Usuario", kNombrado}});
}
QString Pais(const ServidorPrueba&)
{
    return Llamar(QStringLiteral("Paises_Alta3"), {QStringLiteral("ZZQ"), QStringLiteral("Zzquilandia"), QString(), QString(), kNombrado});
}
QString PasajeroInternacional(const ServidorPrueba& s)
{
    const QStringList v = ServicioEnVenta(s);
    // The supervisor is named in the passenger's row, while the closing call has no user argument.
    // This makes it another case in which the name could arrive only by way of the batch.
    return QStringLiteral("{Call Servicios_PasajerosInt_Tmp_Del ('', '0')} ")
        + PorNombre(QStringLiteral("Servicios_PasajerosInt_Tmp_In6"),
                    {{"Empresa", v[0]}, {"Servicio", v[1]}, {"Fecha", v[2]}, {"Boleto", "-1"}, {"Nombre", "PRUEBA, Ana"},
                     {"FechaNacimiento", "01/01/1990"}, {"Sexo", "F"}, {"TipoDoc", "DNI"}, {"NroDoc", "30111222"}, {"Usuario", kNombrado},
                     {"Orden", "1"}, {"Estado", "1"}, {"Identidad", "0"}, {"Butaca", "0"}, {"Lote", "0"}})
        + u' ' + Llamar(QStringLiteral("Servicios_PasajerosInt_Alta6"), {v[0], v[1], v[2], QString(), QStringLiteral("0")});
}
QString Preembarque(const ServidorPrueba& s)
{
    // Takes the lowest identity whose mark is not '1'; a NULL mark is read as '0', since NULL <>
    // '1' would leave that passenger out.
    const QString identidad = Unico(s, "SELECT min(Identidad) FROM ServiciosPasajerosInt WHERE coalesce(Prebase, '0') <> '1'");
    // The user goes in the second place of the row and the closing call carries just '0', the same
    // value given to the call that clears the batch.
    return QStringLiteral("{Call Servicios_PasajerosInt_Preemb_Tmp_Del ('0')} ")
        + Llamar(QStringLiteral("Servicios_PasajerosInt_Preemb_Tmp_Ins"),
                 {QStringLiteral("A"), kNombrado, identidad, QString(), QString(), QString(), QStringLiteral("0"), QString(),
                  QStringLiteral("0")})
        + QStringLiteral(" {Call Servicios_PasajerosInt_Preemb_Ins ('0')}");
}
QString EventoDeViajeEspecial(const ServidorPrueba& s)
{
    // Takes the first event in state '0' whose contract service already has a service of its own.
    // The hours 10:00 and 18:00, the 7 and the text "Cambiado" are the new data, and e.value(0) to
    // e.value(3) say which event they belong to.
    const QStringList e = Unico(s, "SELECT cs.ContratoId || '|' || e.ContratoServicioEventoId || '|' || cs.ContratoServicioId || '|' || "
                                   "e.NroOrden FROM ViajesEspecialesContratosServiciosEventos e JOIN ViajesEspecialesContratosServicios cs "
                                   "ON cs.ContratoServicioId = e.ContratoServicioId WHERE e.Estado = '0' AND cs.ServicioId IS NOT NULL "
                                   "ORDER BY e.ContratoServicioEventoId LIMIT 1").split(u'|');
    return QStringLiteral("{Call Viajes_Especiales_Contrato_Servicios_Eventos_TmpDel} ")
        + Llamar(QStringLiteral("Viajes_Especiales_Contrato_Servicios_Eventos_TmpIns"),
                 {e.value(0), e.value(1), e.value(2), e.value(3), QStringLiteral("10:00"), QStringLiteral("18:00"), QStringLiteral("7"),
                  QStringLiteral("Cambiado"), QString(), QStringLiteral("0")})
        + u' ' + Llamar(QStringLiteral("Viajes_Especiales_Contrato_Servicios_Eventos_InsUpd"), {kNombrado});
}
QString ServiciosDeContrato(const ServidorPrueba& s)
{
    // Needs a contract with at least one service not yet generated, that is, with ServicioId still
    // NULL: otherwise the call would have nothing to create.
    const QStringList c = Unico(s, "SELECT c.ContratoId || '|' || c.Empresa FROM ViajesEspecialesContratos c WHERE c.Estado IN ('Z', 'F') "
                                   "AND EXISTS (SELECT 1 FROM ViajesEspecialesContratosServicios cs WHERE cs.ContratoId = c.ContratoId "
                                   "AND cs.ServicioId IS NULL) ORDER BY c.ContratoId LIMIT 1").split(u'|');
    return Llamar(QStringLiteral("Viajes_Especiales_Contrato_Servicios_Generar"), {c.value(0), c.value(1), QString(), kNombrado});
}


// Pay concepts and agreed hours and kilometres.
QString PlantillaDeConceptos(const ServidorPrueba&)
{
    return Llamar(QStringLiteral("Conceptos_Plantillas_ABM"),
                  {QStringLiteral("A"), QString(), QStringLiteral("ZOL"), QStringLiteral("Plantilla de prueba"), QString(), kNombrado});
}
QString PlantillaDeConceptosAnulada(const ServidorPrueba& s)
{
    // The lowest template still in force is used, so the annulment changes its row.
    return QStringLiteral("{?=Call Conceptos_Plantillas_Anular (%1)}")
        .arg(Argumentos({Unico(s, "SELECT min(Id) FROM Conceptos_Plantillas WHERE Anulado = 0"), QStringLiteral("0"), kNombrado}));
}
QString TipoDeConcepto(const ServidorPrueba&)
{
    return QStringLiteral("{?=Call Conceptos_Tipos_ABM (%1)}")
        .arg(Argumentos({QStringLiteral("A"), QString(), QStringLiteral("ZOL"), QStringLiteral("Tipo de prueba"), QString(), QString(),
                         QStringLiteral("1"), QStringLiteral("0"), kNombrado}));
}
QString TipoDeConceptoAnulado(const ServidorPrueba& s)
{
    // As with the templates, a type that is not yet annulled is picked.
    return QStringLiteral("{?=Call Conceptos_Tipo_Anular (%1)}")
        .arg(Argumentos({Unico(s, "SELECT min(ConceptoTipoID) FROM Conceptos_Tipos WHERE Anulado = 0"),
                         QStringLiteral("0"), kNombrado}));
}
// A ZOL service whose first driver holds no concept of a ZOL type in force
// on its day: service|driver|type.
QStringList ServicioSinConcepto(const ServidorPrueba& s)
{
    // The last day of validity counts whole: the limit is the start of the following day, so with
    // VigenciaHasta on the 31st a service leaving at 23:30 that day still qualifies. A type
    // without a starting date is taken as in force. NOT EXISTS asks that the driver hold no
    // concept at all on that service, so adding one cannot collide with another.
    return Unico(s, "SELECT s.ServicioId || '|' || s.Chofer1 || '|' || t.ConceptoTipoID FROM Servicios s JOIN Conceptos_Tipos t "
                    "ON t.Empresa = s.Empresa AND t.Anulado = 0 AND (t.VigenciaDesde IS NULL OR (s.Fecha >= date(t.VigenciaDesde) "
                    "AND s.Fecha < datetime(date(t.VigenciaHasta), '+1 day'))) WHERE s.Empresa = 'ZOL' AND s.Chofer1 IS NOT NULL "
                    "AND NOT EXISTS (SELECT 1 FROM Conceptos_Servicios_Personal c WHERE c.ServicioId = s.ServicioId "
                    "AND c.Legajo = s.Chofer1) ORDER BY s.ServicioId, t.ConceptoTipoID LIMIT 1")
        .split(u'|');
}
QString ConceptoDeServicio(const ServidorPrueba& s)
{
    const QStringList v = ServicioSinConcepto(s);
    // The supervisor is named by the rowid of his user and not by name. Menciones compares the
    // ...Id columns with that number, which is how a wrong record would be noticed.
    return Llamar(QStringLiteral("Personal_Servicios_Conceptos_Insert_V30"),
                  {v.value(1), v.value(0), v.value(2), QStringLiteral("10"), QStringLiteral("0"), QStringLiteral("0"),
                   Unico(s, "SELECT rowid FROM Usuarios WHERE Usuario = 'SUPERV'")});
}
QString ConceptoQuitado(const ServidorPrueba& s)
{
    // Carries the rowid of the assignment and no user, so here the right can be checked against
    // the session alone.
    return Llamar(QStringLiteral("Personal_Servicios_Conceptos_Delete_V30"), {Unico(s, "SELECT min(rowid) FROM Conceptos_Servicios_Personal")});
}
QString AsignacionRapida(const ServidorPrueba& s)
{
    // The window's design issues the session's first batch number.
    const QStringList v = ServicioSinConcepto(s);
    // The number '1' closes the service row, the concept row and the saving call, and ties them
    // together as one batch. The design call therefore has to come first. The supervisor is the
    // first argument of the saving call, followed by the driver.
    return QStringLiteral("{Call frmConceptosAsignacionRapidaServ_Design ('ZOL', '1001')} ")
        + Llamar(QStringLiteral("ConceptosAsignacionRapida_Conceptos_Servicios_TMP_Ins_V30"), {v.value(0), QStringLiteral("1")}) + u' '
        + Llamar(QStringLiteral("ConceptosAsignacionRapida_Conceptos_Tipos_TMP_Ins_V30"),
                 {v.value(2), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("10"), QStringLiteral("1")})
        + u' ' + Llamar(QStringLiteral("ConceptosAsignacionRapida_Grabar"), {kNombrado, v.value(1), QStringLiteral("1")});
}
QString Pactado(const ServidorPrueba& s, const char* procedimiento)
{
    // With the lowest stop of one side and the highest of the other, the two ends of the stretch
    // are different as long as the table has two stops.
    const QStringList d = Unico(s, "SELECT min(a.Parada) || '|' || max(b.Parada) FROM Paradas a, Paradas b WHERE a.Parada <> b.Parada")
                              .split(u'|');
    // Company and user are both given by rowid. The procedure is a parameter because the
    // kilometres and the hours take the same seven arguments.
    return Llamar(QString::fromLatin1(procedimiento),
                  {Unico(s, "SELECT rowid FROM Empresas WHERE Empresa = 'ZOL'"), d.value(0), d.value(1), QStringLiteral("Prueba"),
                   QStringLiteral("12"), Unico(s, "SELECT rowid FROM Usuarios WHERE Usuario = 'SUPERV'"), QStringLiteral("0")});
}
QString PactadoModificado(const ServidorPrueba& s, const char* procedimiento, const char* tabla)
{
    // Modifies the first row of the given table. The arguments name no user, and the test rows for
    // it are marked SinUsuario.
    return Llamar(QString::fromLatin1(procedimiento),
                  {s.ConsultarSql(QStringLiteral("SELECT min(Id) FROM %1").arg(QLatin1String(tabla))), QStringLiteral("Cambiado"),
                   QStringLiteral("0")});
}
QString PactadoDeServicio(const ServidorPrueba& s)
{
    const QStringList v = ServicioEnVenta(s);
    return Llamar(QStringLiteral("Servicios_ModificarHorasKmPactados2"),
                  {v.value(3), QString::number(s.ConsultarSql(QStringLiteral("SELECT HorasPactadas FROM Servicios WHERE ServicioId = ")
                                                               + v.value(3)).toDouble() + 1.5),
                   QStringLiteral("321"), kNombrado});
}

// The vouchers: annulled, printed, paid out of the ordinary.
QString ValeAnulado(const ServidorPrueba& s)
{
    // Only vouchers in state 'E' or 'I' are candidates; the first by number is annulled.
    const QStringList v = Unico(s, "SELECT Empresa || '|' || Numero FROM PersonalReintegros WHERE Estado IN ('E', 'I') ORDER BY Numero LIMIT 1")
                              .split(u'|');
    return Llamar(QStringLiteral("Personal_Reintegros_Anular"), {v.value(0), v.value(1), kNombrado});
}
QString ValeImpreso(const ServidorPrueba& s)
{
    const QStringList v = Unico(s, "SELECT Empresa || '|' || Numero FROM PersonalReintegros WHERE Estado = 'E' AND ImpresoFecha IS NULL "
                                   "ORDER BY Numero LIMIT 1").split(u'|');
    // The voucher is placed in the batch and then also named as company and number in the printing
    // call. It has to be one without a printing date, so that printing it leaves a mark in the
    // table.
    return QStringLiteral("{Call Personal_Reintegros_TmpDel} ")
        + Llamar(QStringLiteral("Personal_Reintegros_TmpIns"), {v.value(0), v.value(1)}) + u' '
        + Llamar(QStringLiteral("Personal_Reintegros_Imprimir3"), {v.value(0), v.value(1), kNombrado});
}
QString PagoExtraordinario(const ServidorPrueba& s)
{
    // The ordinary payment with its last argument turned from '0' to '1'. The text searched for
    // has to match the ending that PagoDeVales writes, character for character. The row that uses
    // it gives two rights, the one to pay and the one for this special payment.
    return PagoDeVales(s).replace(QStringLiteral("'1', '0', '0', '0')}"), QStringLiteral("'1', '0', '0', '1')}"));
}


// Seats: a passenger moved to a free seat of its service, a bus given to a
// service without passengers. Both need the service locked by the connection.
// A ZOL service with a few seated passengers: company|code|departure|id|free seat.
QStringList ServicioConPasajeros(const ServidorPrueba& s)
{
    // The free seat is the lowest numbered one on the bus map that no passenger and no stretch of
    // the service holds. NOT GLOB '*[^0-9]*' keeps the labels made of digits alone, and the test
    // for '' is needed because an empty label would pass it too. With labels 1, 2, "WC" and 3, and
    // seat 1 taken, the answer is 2. Services with a passenger at seat 0 are left out, so each one
    // has a seat to keep or to leave.
    return Unico(s, "SELECT s.Empresa || '|' || s.Servicio || '|' || strftime('%m/%d/%Y %H:%M', s.Fecha) || '|' || s.ServicioId || '|' || "
                    "(SELECT min(CAST(trim(b.Texto) AS INT)) FROM DistribucionesButacas b WHERE b.Empresa = s.Empresa "
                    "AND b.Distribucion = s.Distribucion AND trim(b.Texto) <> '' AND trim(b.Texto) NOT GLOB '*[^0-9]*' "
                    "AND CAST(trim(b.Texto) AS INT) NOT IN (SELECT Butaca FROM ServiciosPasajeros WHERE ServicioId = s.ServicioId) "
                    "AND CAST(trim(b.Texto) AS INT) NOT IN (SELECT Butaca FROM ServiciosButacasTramos WHERE ServicioId = s.ServicioId)) "
                    "FROM Servicios s WHERE s.Empresa = 'ZOL' AND s.Estado = 'AC' AND s.Recorrido IS NOT NULL "
                    "AND (SELECT count(*) FROM ServiciosPasajeros p WHERE p.ServicioId = s.ServicioId AND p.Butaca > 0) BETWEEN 1 AND 5 "
                    "AND NOT EXISTS (SELECT 1 FROM ServiciosPasajeros p WHERE p.ServicioId = s.ServicioId AND p.Butaca = 0) "
                    "ORDER BY s.ServicioId LIMIT 1")
        .split(u'|');
}
QString Bloqueo(const QStringList& v, const char* operacion)
{
    // Sent as a call of its own, before the one under test, by the `preparar` column. It must be
    // given the same service as the batch, which holds because the query that picks it is sorted
    // and limited to one row.
    return QStringLiteral("{?=Call Servicios_Bloquear_Asignacion2 (%1)}")
        .arg(Argumentos({v.value(0), v.value(1), v.value(2), QLatin1String(operacion), kNombrado}));
}
QString Traspaso(const ServidorPrueba& s, const char* procedimiento)
{
    const QStringList v = ServicioConPasajeros(s);
    // All the passengers of the service in one text, '~' between them and '|' between their
    // fields: number, type, seat, origin, destination, boarding and item. The inner SELECT sorts
    // them before they are joined. Boarding may be NULL and has its coalesce, since group_concat
    // would otherwise leave that passenger out.
    const QStringList pasajeros = Unico(s, qPrintable(QStringLiteral(
        "SELECT group_concat(Numero || '|' || Tipo || '|' || Butaca || '|' || ParadaOrigen || '|' || ParadaDestino || '|' || "
        "coalesce(strftime('%m/%d/%Y %H:%M', Embarque), '') || '|' || Item, '~') FROM (SELECT * FROM ServiciosPasajeros "
        "WHERE ServicioId = ") + v.value(3) + QStringLiteral(" ORDER BY PasajeroId)"))).split(u'~');
    QString lote = QStringLiteral("{Call Servicios_Revoleo_Tmp_Del}");
    // Each passenger gets a row with the service as destination and again as origin, so nobody
    // leaves it. The seventh value is the new seat and the eleventh the current one: the first
    // passenger goes to the free seat v.value(4), the rest keep p[2]. With seats 5, 6 and 9 taken
    // and 1 free, the list goes from 5, 6, 9 to 1, 6, 9.
    for (int i = 0; i < pasajeros.size(); ++i) {
        const QStringList p = pasajeros[i].split(u'|');
        lote += u' ' + Llamar(QStringLiteral("Servicios_Revoleo_Tmp_Ins2"),
                              {v[0], p[0], p[1], v[0], v[2], v[1], i == 0 ? v.value(4) : p[2], v[0], v[2], v[1], p[2], p[3], p[4],
                               p[3], p[4], p[5], p[6]});
    }
    // Alta2 and Alta3 share these seven arguments, and Alta3 takes one more, so it is added for
    // that name alone.
    QStringList llamada{v[0], v[1], v[2], QString(), QString(), QString(), kNombrado};
    if (QLatin1String(procedimiento) == QLatin1String("Servicios_Revoleo_Alta3"))
        llamada << QStringLiteral("0");
    return lote + u' ' + Llamar(QString::fromLatin1(procedimiento), llamada);
}
// A ZOL service without passengers and a ZOL bus of a map of its company: company|code|departure|id|chassis|map.
QStringList ServicioSinPasajeros(const ServidorPrueba& s)
{
    // Pairs each service with each bus and takes the first pair that fits. IS NOT compares NULL as
    // a value, so a service that has no bus yet is accepted too. The map number is padded to three
    // digits, 7 becoming 007.
    return Unico(s, "SELECT s.Empresa || '|' || s.Servicio || '|' || strftime('%m/%d/%Y %H:%M', s.Fecha) || '|' || s.ServicioId || '|' || "
                    "i.Chasis || '|' || printf('%03d', i.Distribucion) FROM Servicios s, Internos i "
                    "WHERE s.Empresa = 'ZOL' AND s.Estado = 'AC' AND s.Recorrido IS NOT NULL AND s.Fecha > date(getdate(), '+3 days') "
                    "AND NOT EXISTS (SELECT 1 FROM ServiciosPasajeros p WHERE p.ServicioId = s.ServicioId) "
                    "AND i.Empresa = 'ZOL' AND i.Distribucion IS NOT NULL AND s.Interno IS NOT i.Interno "
                    "ORDER BY s.ServicioId, i.Interno LIMIT 1")
        .split(u'|');
}
QString Reubicacion(const ServidorPrueba& s)
{
    const QStringList v = ServicioSinPasajeros(s);
    // Clears the seat moves first, because this service has no passengers to place. The bus is
    // given by its chassis and its map, the fifth and sixth parts of the list.
    return QStringLiteral("{Call Servicios_Revoleo_Tmp_Del} ")
        + Llamar(QStringLiteral("Servicios_AsignarMenor_Alta"),
                 {v.value(0), v.value(1), v.value(2), v.value(0), v.value(4), v.value(5), kNombrado, QStringLiteral("1")});
}

// An empty positioning run on a new journey between two stops of a ZOL route.
QString VacioDeLinea(const ServidorPrueba& s)
{
    // d.Orden > o.Orden makes the run go forward along the route, from an earlier stop to a later
    // one.
    const QStringList r = Unico(s, "SELECT o.Ruta || '|' || o.Parada || '|' || d.Parada FROM RutasItems o JOIN RutasItems d "
                                   "ON d.Empresa = o.Empresa AND d.Ruta = o.Ruta AND d.Orden > o.Orden WHERE o.Empresa = 'ZOL' "
                                   "ORDER BY o.Ruta, o.Orden, d.Orden LIMIT 1").split(u'|');
    // The journey needs a code of its own: the lowest of 901, 902 and 903 that no journey uses, so
    // 902 when 901 is taken.
    const QString codigo = Unico(s, "SELECT printf('%03d', min(n)) FROM (SELECT 901 AS n UNION SELECT 902 UNION SELECT 903) "
                                    "WHERE n NOT IN (SELECT Recorrido FROM Recorridos)");
    // Leaves at 23:00 twenty days from now and arrives at 01:30 on the twenty-first day, so the
    // run crosses midnight and the two dates have to differ.
    return Llamar(QStringLiteral("Servicios_VaciosL_Crear2"),
                  {QStringLiteral("ZOL"), QStringLiteral("1"), r.value(0), codigo, QStringLiteral("Vacío de prueba"), QStringLiteral("100"),
                   QStringLiteral("90"), r.value(1), r.value(2), Dia(20, "23:00"), Dia(21, "01:30"), QString(),
                   Unico(s, "SELECT min(Distribucion) FROM Distribuciones WHERE Empresa = 'ZOL'"), QString(), kNombrado});
}

// The departure controls: a suggested time, a confirmation, the alcohol-test form.
QString HorarioSugerido(const ServidorPrueba& s)
{
    // Looks for a service with no control of area 'TA', because the empty first argument of the
    // call gives no existing control to change.
    const QString id = Unico(s, "SELECT min(s.ServicioId) FROM Servicios s WHERE s.Estado = 'AC' AND s.Recorrido IS NOT NULL "
                                "AND NOT EXISTS (SELECT 1 FROM Servicios_ControlesdeSalida c WHERE c.ServicioId = s.ServicioId AND c.Area = 'TA')");
    return Llamar(QStringLiteral("ControlesSalida_Grabar"), {QString(), Dia(30, "09:00"), QStringLiteral("RET001"), QStringLiteral("TA"), id, kNombrado});
}
QString ControlConfirmado(const ServidorPrueba& s)
{
    // Takes a control of area 'TA' still to be confirmed. The row in the test gives the right
    // "TA", the same code as the area.
    return QStringLiteral("{?=Call ControlesSalida_Confirmar (%1)}")
        .arg(Argumentos({Unico(s, "SELECT min(ControlId) FROM Servicios_ControlesdeSalida WHERE Area = 'TA' AND Confirmado = 0"), kNombrado}));
}
QString FormularioDeAlcoholemia(const ServidorPrueba& s)
{
    // The service must have a first driver and no form in force; a form already annulled does not
    // prevent a new one.
    return QStringLiteral("{?=Call Servicios_ControlesdeSalida_Alcoholemia_Ins (%1)}")
        .arg(Argumentos({Unico(s, "SELECT min(s.ServicioId) FROM Servicios s WHERE s.Chofer1 IS NOT NULL AND NOT EXISTS "
                                  "(SELECT 1 FROM Servicios_ControlesdeSalida_Alcoholemia a WHERE a.ServicioId = s.ServicioId AND a.Anulado = 0)"),
                         kNombrado}));
}
QString FormularioAnulado(const ServidorPrueba& s)
{
    // Identified by the service and not by the number of the form, choosing one whose form is not
    // annulled.
    return Llamar(QStringLiteral("Servicios_ControlesdeSalida_Alcoholemia_Anular"),
                  {Unico(s, "SELECT min(ServicioId) FROM Servicios_ControlesdeSalida_Alcoholemia WHERE Anulado = 0"), kNombrado});
}
QString ResultadosDeAlcoholemia(const ServidorPrueba& s)
{
    // Either driver may be missing from the form, so both have a coalesce; without it a form with
    // one driver would give NULL and Unico would stop the program.
    const QStringList f = Unico(s, "SELECT AlcoholemiaId || '|' || coalesce(Conductor1, '') || '|' || coalesce(Conductor2, '') FROM "
                                   "Servicios_ControlesdeSalida_Alcoholemia WHERE Anulado = 0 AND Controlado = 0 ORDER BY AlcoholemiaId LIMIT 1")
                              .split(u'|');
    return Llamar(QStringLiteral("ControlesSalida_Alcoholemia_Grabar"),
                  {f.value(0), f.value(1), f.value(2), QStringLiteral("0"), QStringLiteral("0"), kNombrado});
}

// The crew: a driver put on a service while he drives another at that time,
// which only a user who may assign overlapping services does.
// company|code|departure|driver|first stage|last stage.
QStringList ConductorOcupado(const ServidorPrueba& s, bool fueraDeLinea)
{
    // The driver is already on another service that started before this one leaves and arrives
    // more than an hour after. If this one leaves at 10:00, a service from 08:00 to 14:00
    // qualifies and one that arrives at 10:30 does not. The crew columns have a coalesce to 0
    // because a NULL inside NOT IN would reject each driver. The first and last stage may be
    // empty, which happens where a service has no stages.
    return Unico(s, qPrintable(QStringLiteral(
        "SELECT y.Empresa || '|' || y.Servicio || '|' || strftime('%m/%d/%Y %H:%M', y.Fecha) || '|' || p.Legajo || '|' || "
        "coalesce((SELECT min(Orden) FROM ServiciosTramos WHERE ServicioId = y.ServicioId), '') || '|' || "
        "coalesce((SELECT max(Orden) FROM ServiciosTramos WHERE ServicioId = y.ServicioId), '') "
        "FROM Servicios y JOIN PersonalServicios ps ON ps.ServicioId <> y.ServicioId AND ps.Fecha <= y.Fecha "
        "AND ps.Llegada > datetime(y.Fecha, '+1 hour') "
        "JOIN Personal p ON p.Legajo = ps.Legajo AND p.Empresa = 'ZOL' AND p.Activo = 'S' AND p.Funcion = 'Conductor' "
        "WHERE y.Empresa = 'ZOL' AND %1 "
        "AND p.Legajo NOT IN (coalesce(y.Chofer1, 0), coalesce(y.Chofer2, 0), coalesce(y.Azafata, 0)) "
        "AND NOT EXISTS (SELECT 1 FROM ServiciosTramosPersonal x WHERE x.ServicioId = y.ServicioId AND x.Legajo = p.Legajo) "
        "ORDER BY y.ServicioId, p.Legajo LIMIT 1")
        .arg(fueraDeLinea ? QStringLiteral("y.Estado = 'FL' AND y.Recorrido IS NULL")
                          : QStringLiteral("y.Estado = 'AC' AND EXISTS (SELECT 1 FROM ServiciosTramos t WHERE t.ServicioId = y.ServicioId)"))))
        .split(u'|');
}
QString ConductorSuperpuesto(const ServidorPrueba& s, const char* procedimiento)
{
    // The name of the procedure decides the kind of service: those containing "FueraLinea" need an
    // off-line trip, the others one with stages.
    const QString nombre = QString::fromLatin1(procedimiento);
    const QStringList v = ConductorOcupado(s, nombre.contains(QLatin1String("FueraLinea")));
    // The four procedures do not take their arguments in the same order.
    // Servicios_Personal_AsignarPar has the driver v[3] before his company v[0], and the other
    // three have the company first. The two single assignments add the post 'C1'; the pairs leave
    // the second driver and his company empty. The stages v[4] and v[5] go just to the two that
    // are not for off-line trips.
    if (nombre == QLatin1String("Servicios_Personal_Asignar"))
        return Llamar(nombre, {v[0], v[1], v[2], v[0], v[3], QStringLiteral("C1"), v[4], v[5], kNombrado});
    if (nombre == QLatin1String("Servicios_Personal_AsignarPar"))
        return Llamar(nombre, {v[0], v[1], v[2], v[3], v[0], QString(), QString(), v[4], v[5], kNombrado});
    if (nombre == QLatin1String("Servicios_Personal_Asignar_FueraLinea"))
        return Llamar(nombre, {v[0], v[1], v[2], v[0], v[3], QStringLiteral("C1"), kNombrado});
    return Llamar(nombre, {v[0], v[1], v[2], v[0], v[3], QString(), QString(), kNombrado});
}

// Saves that check no right but record who made them, each naming the
// supervisor in its call or in its batch's rows.
QString Guardia(const ServidorPrueba& s)
{
    // A traffic office of the company is needed as the place of the shift; the rest of the data
    // are fixed, with the shift running from 08:00 to 20:00 today.
    const QString oficina = Unico(s, "SELECT Agencia FROM Agencias WHERE Empresa = 'ZOL' AND EsTrafico = 'S' ORDER BY Agencia LIMIT 1");
    return QStringLiteral("{Call Guardias_ABM (%1)}")
        .arg(Argumentos({QStringLiteral("A"), QString(), QStringLiteral("ZOL"), oficina, QStringLiteral("GPRU"),
                         QStringLiteral("Guardia de prueba"), Hoy() + QStringLiteral(" 08:00"), Hoy() + QStringLiteral(" 20:00"),
                         kNombrado}));
}

QString EstadoDeUnidad(const ServidorPrueba& s)
{
    // Internos keeps the description of the state and the call takes its code, so the two are
    // matched through MicrosEstados. A state other than the current one is chosen, to make the
    // change real; a bus without a state accepts any.
    const QStringList v = Unico(s, "SELECT i.Chasis || '|' || e.Estado FROM Internos i, MicrosEstados e WHERE i.Empresa = 'ZOL' "
                                   "AND e.Descripcion <> coalesce(i.Estado, '') ORDER BY i.Chasis, e.Estado LIMIT 1")
                              .split(u'|');
    return QStringLiteral("{Call Micros_Estados_Cambiar2 (%1)}")
        .arg(Argumentos({QStringLiteral("ZOL"), v.value(0), v.value(1), QStringLiteral("Cambio de prueba"), kNombrado}));
}

QString ComentarioDeParada(const ServidorPrueba& s)
{
    // Any stop will do, since the comment is a new one; the first is taken so that the choice is
    // repeatable.
    const QString parada = Unico(s, "SELECT Parada FROM Paradas ORDER BY Parada LIMIT 1");
    return QStringLiteral("{Call Paradas_Comentarios_Bol_Alta (%1)}")
        .arg(Argumentos({QStringLiteral("ZOL"), parada, QStringLiteral("Subir por el andén 3"), kNombrado}));
}

QString TripulacionDeModelo(const ServidorPrueba& s)
{
    // A model with no crew pre-assigned and an active driver; the call names the supervisor's id.
    const QStringList v = Unico(s, "SELECT m.ModeloId || '|' || p.Legajo FROM Modelos m, Personal p WHERE m.Empresa = 'ZOL' "
                                   "AND p.Activo = 'S' AND p.Funcion = 'Conductor' AND NOT EXISTS "
                                   "(SELECT 1 FROM ModelosPersonalPreasignado x WHERE x.ModeloId = m.ModeloId) "
                                   "ORDER BY m.ModeloId, p.Legajo LIMIT 1")
                              .split(u'|');
    const QString id = Unico(s, "SELECT rowid FROM Usuarios WHERE Usuario = 'SUPERV'");
    // The last argument is the supervisor's rowid. Of the calls in this group it is the one that
    // checks a user given by number.
    return QStringLiteral("{Call Modelos_Personal_Preasignado_Insertar (%1)}")
        .arg(Argumentos({v.value(0), QStringLiteral("C1"), v.value(1), id}));
}

QString ParejaDeConductores(const ServidorPrueba& s)
{
    const QStringList legajos = Unico(s, "SELECT group_concat(Legajo, '|') FROM (SELECT Legajo FROM Personal WHERE Empresa = 'ZOL' "
                                         "AND Activo = 'S' AND Funcion = 'Conductor' ORDER BY Legajo LIMIT 2)")
                                    .split(u'|');
    // One row for each of the two drivers, both with the same sequence number '1', which makes
    // them a pair. The supervisor goes in the rows, and the closing call names only the company.
    QString texto = QStringLiteral("{Call Personal_Parejas_Baja_Tmp}");
    for (const QString& legajo : legajos)
        texto += QStringLiteral(" {Call Personal_Parejas_Alta_Tmp (%1)}")
                     .arg(Argumentos({QStringLiteral("ZOL"), QStringLiteral("1"), QStringLiteral("ZOL"), legajo, kNombrado}));
    return texto + QStringLiteral(" {Call Personal_Parejas_Alta ('ZOL')}");
}

QString OficinaDeModelo(const ServidorPrueba& s)
{
    // A traffic office of the company that a model does not name yet.
    const QStringList v = Unico(s, "SELECT m.Modelo || '|' || a.Agencia FROM Modelos m JOIN Agencias a ON a.Empresa = m.Empresa "
                                   "AND a.EsTrafico = 'S' AND a.Agencia <> coalesce(m.AgenciaTrafico, '') WHERE m.Empresa = 'ZOL' "
                                   "AND NOT EXISTS (SELECT 1 FROM Modelos_Agencias_Trafico x WHERE x.Empresa = m.Empresa "
                                   "AND x.Modelo = m.Modelo AND x.Agencia = a.Agencia) ORDER BY m.Modelo, a.Agencia LIMIT 1")
                              .split(u'|');
    // The user travels in the row; the closing call has no arguments at all, so it can learn of a
    // user only from the batch or from the session.
    return QStringLiteral("{Call Modelos_Agencias_Trafico_Tmp_Delete} {Call Modelos_Agencias_Trafico_Tmp_Insert (%1)} "
                          "{Call Modelos_Agencias_Trafico_Insert}")
        .arg(Argumentos({QStringLiteral("ZOL"), v.value(0), v.value(1), kNombrado}));
}

QString CondicionesLeidas(const ServidorPrueba& s)
{
    // Conditions of use the clerk has not accepted yet.
    const QString fallo = s.EjecutarSql(QStringLiteral("DELETE FROM Zolm_CondicionesLeidas WHERE Usuario = 'DESPACH'"));
    if (!fallo.isEmpty())
        qFatal("%s", qPrintable(fallo));
    return QStringLiteral("{Call Zolm_Condiciones_LeidasActualizar ('%1', %2)}")
        .arg(kNombrado, Unico(s, "SELECT CondicionId FROM Zolm_Condiciones ORDER BY CondicionId LIMIT 1"));
}

// A list split on its commas outside quotes and parentheses: the columns
// of a SELECT, the values of a VALUES.
QStringList PartesDeNivel(const QString& lista)
{
    // A scan that keeps the depth of the parentheses and whether it is inside quotes, and cuts at
    // a comma only at depth 0 and outside them. "a, f(b, c), 'x,y'" gives three parts: a, f(b, c)
    // and 'x,y', with their spaces. A doubled quote '' toggles twice and leaves the state as it
    // was. An empty text gives one empty part, never an empty list.
    QStringList partes;
    QString parte;
    int profundidad = 0;
    bool comillas = false;
    for (const QChar c : lista) {
        if (c == u'\'')
            comillas = !comillas;
        else if (!comillas && c == u'(')
            ++profundidad;
        else if (!comillas && c == u')')
            --profundidad;
        else if (!comillas && profundidad == 0 && c == u',') {
            // The comma itself belongs to neither part, so the loop goes on without appending it.
            partes << parte;
            parte.clear();
            continue;
        }
        parte += c;
    }
    partes << parte;
    return partes;
}

// The session's temporary tables every script defines, each with its
// columns that name a user (those of a batch's rows).
QHash<QString, QStringList> Temporales(const Servidor::ScriptsLeidos& scripts)
{
    // Recognises a complete CREATE TEMP TABLE statement: the name is the first capture, and the
    // second runs to the last parenthesis, so types such as DECIMAL(10,2) stay inside it.
    // DotMatchesEverythingOption is needed because the definitions span several lines.
    static const QRegularExpression crear(
        QStringLiteral("^\\s*CREATE\\s+TEMP(?:ORARY)?\\s+TABLE\\s+(?:IF\\s+NOT\\s+EXISTS\\s+)?(\\w+)\\s*\\((.*)\\)\\s*;?\\s*$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    QHash<QString, QStringList> tablas;
    for (const Servidor::Procedimiento& p : scripts.procedimientos)
        for (const QString& s : p.sentencias) {
            // Comments are removed before matching, since a comma or a parenthesis inside one
            // would upset both the pattern and the division into columns.
            const QRegularExpressionMatch m = crear.match(QString(s).remove(QRegularExpression(QStringLiteral("--[^\\n]*"))));
            if (!m.hasMatch())
                continue;
            QStringList usuarios;
            for (const QString& columna : PartesDeNivel(m.captured(2))) {
                // The first word of each definition is the name of the column; the rest is its
                // type. Names are kept in lower case, as are the tables below, and the later
                // lookups convert theirs in the same way.
                const QString nombre = columna.trimmed().section(u' ', 0, 0).toLower();
                if (nombre.contains(QLatin1String("usuario")))
                    usuarios << nombre;
            }
            // A table without user columns is stored too, with an empty list: the caller asks with
            // contains() whether a table is temporary, and that answer must not depend on its
            // columns. If several scripts define the same table, the last one read is kept.
            tablas.insert(m.captured(1).toLower(), usuarios);
        }
    return tablas;
}

// Why a procedure's statements write a user its call names, or a batch
// row's user, into a table or pick by one the rows they change; empty when
// they do neither. `usuarios` are its parameters that name a user; the
// variables set from them are followed. A test of whether the call sent
// one (@Usuario IS NULL) reads no name.
QStringList EscriturasDelUsuarioNombrado(const QStringList& sentencias, QStringList usuarios,
                                          const QHash<QString, QStringList>& temporales)
{
    // The patterns are static so that they are compiled once, as this function runs for each
    // procedure. They assume that the caller has already taken the comments out of the statements.
    static const QRegularExpression escritura(QStringLiteral("^\\s*(INSERT|REPLACE|UPDATE|DELETE)\\b"),
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression insercion(
        QStringLiteral("^\\s*(?:INSERT|REPLACE)\\s+(?:OR\\s+\\w+\\s+)?INTO\\s+(\\w+)\\s*(?:\\([^)]*\\))?"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression cambio(QStringLiteral("^\\s*UPDATE\\s+(?:OR\\s+\\w+\\s+)?(\\w+)\\s+(?:(?:AS\\s+)?\\w+\\s+)?SET\\b"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression baja(QStringLiteral("^\\s*DELETE\\s+FROM\\s+(\\w+)"), QRegularExpression::CaseInsensitiveOption);
    // The columns an UPDATE sets, left of their "=": what they are given is read.
    static const QRegularExpression asignada(QStringLiteral("(^|,)\\s*\\w+\\s*=(?!=)"));
    static const QRegularExpression conflicto(QStringLiteral("\\bON\\s+CONFLICT\\b"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression fuente(QStringLiteral("\\b(?:FROM|JOIN)\\s+(\\w+)(?:\\s+(?:AS\\s+)?(\\w+))?"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression columnaUsuario(QStringLiteral("(?<![@\\w.])(?:(\\w+)\\.)?(\\w*usuario\\w*)\\b"),
                                                   QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression fijada(QStringLiteral("AS\\s+\"(@\\w+)\""), QRegularExpression::CaseInsensitiveOption);
    // Finds which of the known user variables a text reads. The word boundary keeps @Usuario from
    // matching inside @UsuarioSesion, and the lookahead skips @Usuario IS NULL and IS NOT NULL.
    // `usuarios` is captured by reference, so the variables added while the statements are read
    // are searched for as well.
    auto lee = [&usuarios](const QString& texto) {
        QStringList leidos;
        for (const QString& u : usuarios)
            if (texto.contains(QRegularExpression(QRegularExpression::escape(u) + QStringLiteral("\\b(?!\\s+IS\\s+(NOT\\s+)?NULL)"),
                                                  QRegularExpression::CaseInsensitiveOption)))
                leidos << u;
        return leidos;
    };
    QStringList faltas;
    // The statements are read in the order in which they stand, so a variable set from a named
    // user counts from the next statements on.
    for (const QString& s : sentencias) {
        const QRegularExpressionMatch e = escritura.match(s);
        if (!e.hasMatch()) {
            // A variable a column of a directive sets from a named user names it too.
            if (s.trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive))
                for (const QString& columna : PartesDeNivel(s.trimmed().mid(6))) {
                    const QRegularExpressionMatch f = fijada.match(columna.trimmed());
                    if (f.hasMatch() && !lee(columna).isEmpty())
                        usuarios << f.captured(1);
                }
            continue;
        }
        const QString clase = e.captured(1).toUpper();
        // Each kind of statement has its own pattern to find the table it writes; INSERT and
        // REPLACE share one. The end of the match also marks where the body to be examined begins.
        const QRegularExpressionMatch d = clase == QLatin1String("UPDATE")   ? cambio.match(s)
                                          : clase == QLatin1String("DELETE") ? baja.match(s)
                                                                             : insercion.match(s);
        // Filling a temporary table with the user the call names is allowed: that is how a batch
        // is loaded. What matters is the statement that later takes the name out of it into a real
        // table, and the rest of the loop looks for that.
        if (!d.hasMatch() || temporales.contains(d.captured(1).toLower()))
            continue;
        // For an INSERT the match includes the list of columns, so a destination column called
        // Usuario is not mistaken for one that is read. What follows ON CONFLICT is then cut off,
        // and the columns of that clause are not examined.
        QString cuerpo = s.mid(d.capturedEnd());
        cuerpo = cuerpo.left(conflicto.match(cuerpo).hasMatch() ? conflicto.match(cuerpo).capturedStart() : cuerpo.size());
        // Removes the names being assigned and leaves what they receive: " Usuario = @Quien, Nota
        // = 'x'" becomes " @Quien, 'x'". Without this, each UPDATE that records the session's user
        // in a Usuario column would seem to read that column. Conditions after WHERE remain, so
        // picking rows by a named user is still found.
        if (clase == QLatin1String("UPDATE"))
            cuerpo.replace(asignada, QStringLiteral("\\1"));
        const QString que = clase + u' ' + d.captured(1);
        for (const QString& u : lee(cuerpo))
            faltas << que + QStringLiteral(" reads ") + u;
        // The user columns of a batch's rows, by the table's name or alias.
        QHash<QString, QString> tablas;
        // The temporary tables with user columns that this statement reads. A column written
        // without a table in front can only be attributed to one of these.
        QStringList leidas;
        // Each table is entered under its own name and, if it has one, under its alias: FROM
        // PersonalParejasTmp t enters both "personalparejastmp" and "t". The word after the table
        // may be a keyword such as WHERE; it is entered too, without effect, since no column is
        // written with it in front.
        for (auto f = fuente.globalMatch(cuerpo); f.hasNext();) {
            const QRegularExpressionMatch m = f.next();
            const QString tabla = m.captured(1).toLower();
            tablas.insert(tabla, tabla);
            if (!m.captured(2).isEmpty())
                tablas.insert(m.captured(2).toLower(), tabla);
            if (!temporales.value(tabla).isEmpty())
                leidas << tabla;
        }
        // Looks at each word containing "usuario" that is not a variable, which the lookbehind for
        // "@" leaves out. The same lookbehind stops it from starting in the middle of a name or
        // after a dot, so t.Usuario is seen once, with its alias.
        for (auto c = columnaUsuario.globalMatch(cuerpo); c.hasNext();) {
            const QRegularExpressionMatch m = c.next();
            const QString columna = m.captured(2).toLower();
            if (m.captured(1).compare(QLatin1String("excluded"), Qt::CaseInsensitive) == 0)
                continue;
            // A column with an alias is looked up in that alias's table alone; one without is
            // tried against each batch table the statement reads. With t standing for a batch,
            // t.Usuario is reported, while p.Usuario is not when p is a permanent table, because
            // temporales has no entry for it.
            const QStringList de = m.captured(1).isEmpty() ? leidas : QStringList{tablas.value(m.captured(1).toLower())};
            for (const QString& tabla : de)
                if (temporales.value(tabla).contains(columna))
                    faltas << que + QStringLiteral(" reads the batch's ") + tabla + u'.' + columna;
        }
    }
    return faltas;
}

} // namespace tst_DerechosDeLaSesionInterno

// QTest stores the columns of its data tables as metatypes, so these two types must be declared
// for addColumn and QFETCH to accept them. The macro has to stand outside any namespace and before
// the class that uses the types.
Q_DECLARE_METATYPE(tst_DerechosDeLaSesionInterno::Texto)
Q_DECLARE_METATYPE(QList<tst_DerechosDeLaSesionInterno::Derecho>)

class PruebaDerechosDeLaSesion : public QObject {
    Q_OBJECT
    using Derecho = tst_DerechosDeLaSesionInterno::Derecho;
    using Derechos = QList<Derecho>;
    // What the call does once it holds the right: writes and records the
    // user, writes recording nobody, or only reads.
    enum Efecto { Registra, SinUsuario, Lectura };

private Q_SLOTS:
    // One row for each call that checks a right: who sends it, the function that writes it, the
    // rights that must be enough for it, what it does once allowed, and an optional first step.
    // The function runs later, against the database of its own test, so nothing is queried here.
    void elDerechoEsDelUsuarioDeLaSesion_data()
    {
        namespace I = tst_DerechosDeLaSesionInterno;
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<I::Texto>("texto");
        QTest::addColumn<Derechos>("derechos");
        QTest::addColumn<int>("efecto");
        QTest::addColumn<I::Texto>("preparar");  // what the call needs done first on its connection
        // Two different sessions are used. Most rows log in as DESPACH; a few use VENCIDO, so that
        // the rule is also tried with another user's session.
        const QString despachante = QStringLiteral("DESPACH"), vencido = QStringLiteral("VENCIDO");
        // The rows are shared among the class's parts, which run side by side.
        int n = 0;
        // The counter advances for each row, whether or not this part runs it, so the numbering is
        // the same in all parts. Returning before n++ would shift the numbers and a row could run
        // twice or not at all. An omitted `preparar` is an empty function, which the test
        // recognises by testing it as a condition.
        auto fila = [&n](const char* nombre, const QString& usuario, I::Texto texto, Derechos derechos, int efecto = Registra,
                         I::Texto preparar = {}) {
            if (Pruebas::EnEstaParte(n++))
                QTest::newRow(nombre) << usuario << texto << derechos << efecto << preparar;
        };
        // Wraps a fixed text as a Texto for calls that need nothing from the database. The text is
        // captured by copy because the function outlives this method.
        auto fija = [](const QString& texto) { return I::Texto([texto](const ServidorPrueba&) { return texto; }); };

        // Money.
        fila("cierre de caja", despachante, fija(I::Cierre("C")), {{"Caja", "Cierre de Caja"}});
        fila("preliminar de caja", despachante, fija(I::Cierre("P")), {{"Caja", "Cierre de Caja"}});
        fila("rendición de ventas a bordo", despachante, I::RendicionPEVM, {{"Caja", "PEVM Rendicion"}});
        // This and the next row send the same call with a different right each. Since the test
        // gives just the rights of the row, the two together show that either one is enough by
        // itself.
        fila("rendición con comprobantes, derecho de los vales", despachante, I::RendicionConComprobantes,
             {{"Reintegros", "Rendir"}});
        fila("rendición con comprobantes, derecho de la caja", despachante, I::RendicionConComprobantes, {{"Caja", "A Rendir"}});
        fila("rendición de un ítem", despachante, I::RendicionDeUnItem, {{"Reintegros", "Rendir"}});
        fila("movimiento de la cuenta del personal", despachante, I::MovimientoPersonal, {{"Personal Cta Cte", "Actualizar"}});
        fila("movimiento de la cuenta de la agencia", despachante, I::MovimientoAgencia, {{"Caja", "Ingreso Movimiento"}});
        fila("movimiento de la cuenta de la agencia, clave vencida", vencido, I::MovimientoAgencia,
             {{"Caja", "Ingreso Movimiento"}});
        fila("descuento de un pendiente al imprimir", despachante, I::DescuentoDePendiente, {{"Reintegros", "Imprimir"}});
        fila("vale de un servicio", despachante, I::ValeDeServicio, {{"Servicios en Venta", "Reintegros"}});
        fila("reajuste de un vale", despachante, I::AjusteDeVale, {{"Reintegros", "Cerrar Vuelta"}});
        fila("vale de guardia", despachante, I::ValeDeGuardia, {{"Guardias", "AsignaReintegros"}});
        fila("venta a bordo", despachante, I::VentaABordo, {{"Servicios en Venta", "Embarcados"}});
        fila("lista de embarcados", despachante, I::ListaDeEmbarcados, {{"Servicios en Venta", "Embarcados"}});
        fila("pago de vales", despachante, I::PagoDeVales, {{"Reintegros", "Pagar"}});

        // Parameters and reports.
        fila("parámetros generales", vencido, I::ParametrosGenerales, {{"Parametros Trafico", "Generales"}});
        fila("parada de combinación", despachante, I::ParadaDeCombinacion, {{"Parametros Trafico", "Combinaciones"}}, SinUsuario);
        fila("espera de combinación", despachante, I::EsperaDeCombinacion, {{"Parametros Trafico", "Combinaciones"}}, SinUsuario);
        // The reports change no table, so they are marked Lectura and judged by the return code
        // instead of the digests.
        fila("usuarios activos", despachante, fija("{Call Gerencia_Informes_Usuarios ('ZOL', 'S')}"),
             {{"Informes", "Informe de Usuarios Activos"}}, Lectura);
        fila("informe de usuarios activos", despachante, fija("{Call Gerencia_Informes_Usuarios_Reporte ('ZOL', 'U')}"),
             {{"Informes", "Informe de Usuarios Activos"}}, Lectura);

        // Fares, agencies, promotions.
        fila("comisión de una agencia", despachante, I::ComisionDeAgencia, {{"Servicios en Venta", "Asignar Comision Agencia"}});
        fila("agencia de tráfico", despachante, I::AgenciaDeTrafico, {{"Servicios en Venta", "Asignar Agencias de Trafico"}});
        fila("descuento de un servicio", despachante, I::DescuentoDeServicio, {{"Servicios en Venta", "Descuentos Servicios - Modificar"}},
             SinUsuario);
        fila("promoción de un servicio", despachante, I::PromocionDeServicio, {{"Servicios en Venta", "Promociones Activas - Modificar"}});
        fila("formas de pago de un servicio", despachante, I::FormasDePagoDeServicio,
             {{"Servicios en Venta", "Modificar F.Pagos y Descuentos"}}, SinUsuario);
        fila("puntos adicionales", despachante, I::PuntosDeServicio, {{"Servicios en Venta", "Modificar Puntos Adicionales PFrecuentes"}});
        fila("tipo de tarifa", despachante, I::TipoDeTarifa, {{"Servicios en Venta", "Tipos de Tarifa - Modificar"}}, SinUsuario);
        fila("tipo de movimiento de agencias", despachante, I::TipoDeMovimiento, {{"Agencias CtaCte Tabla Movim", "Actualizar"}});
        fila("movimiento de un cambio de agencia", despachante, I::MovimientoDeCambioDeAgencia, {{"Caja", "Ingreso Movimiento"}});
        fila("condiciones legales", despachante, I::CondicionesLegales, {{"Servicios en Venta", "Tipos de Tarifa - Modificar"}});
        fila("plantilla de reintegros", vencido, I::PlantillaDeReintegros, {{"Servicios en Venta", "Reintegros"}});
        fila("plantilla de reintegros anulada", vencido, I::PlantillaDeReintegrosAnulada, {{"Servicios en Venta", "Reintegros"}});

        // Passengers, off-line services and special trips.
        fila("servicio fuera de línea nuevo", despachante, I::FueraDeLineaNuevo,
             {{"Servicios en Venta", "Servicios Fuera de Línea (Crear)"}});
        fila("servicio fuera de línea del formato anterior", despachante, I::FueraDeLineaViejo,
             {{"Servicios en Venta", "Servicios Fuera de Línea (Modificar)"}});
        fila("copia de un fuera de línea", despachante, [](const ServidorPrueba& s) { return I::CopiaDeFueraDeLinea(s, true); },
             {{"Servicios en Venta", "Servicios Fuera de Línea (Copiar)"}});
        fila("copia de un fuera de línea del formato anterior", despachante,
             [](const ServidorPrueba& s) { return I::CopiaDeFueraDeLinea(s, false); },
             {{"Servicios en Venta", "Servicios Fuera de Línea (Copiar)"}});
        fila("pasajeros de un fuera de línea", despachante, I::PasajerosDeFueraDeLinea,
             {{"Servicios en Venta", "Servicios Fuera de Línea (Pasajeros)"}}, SinUsuario);
        fila("encabezado de la lista de un fuera de línea", despachante, I::CabeceraDeFueraDeLinea,
             {{"Servicios en Venta", "Servicios Fuera de Línea (Pasajeros)"}});
        fila("país", despachante, I::Pais, {{"Servicios en Venta", "Servicios Fuera de Línea (Pasajeros)"}}, SinUsuario);
        fila("pasajero internacional", despachante, I::PasajeroInternacional, {{"Servicios en Venta", "Lista Pasajeros Int"}});
        fila("preembarque", despachante, I::Preembarque, {{"Servicios en Venta", "Lista Pasajeros Int"}});
        fila("eventos de un viaje especial", despachante, I::EventoDeViajeEspecial,
             {{"Servicios en Venta", "Viajes Especiales - Registrar Eventos"}});
        fila("servicios de un contrato", despachante, I::ServiciosDeContrato,
             {{"Servicios en Venta", "Viajes Especiales - Generar Servicios"}});

        // Pay concepts, agreed hours and kilometres, vouchers.
        fila("plantilla de conceptos", despachante, I::PlantillaDeConceptos, {{"Servicios en Venta", "Plantillas de Conceptos"}});
        fila("plantilla de conceptos anulada", despachante, I::PlantillaDeConceptosAnulada,
             {{"Servicios en Venta", "Plantillas de Conceptos"}});
        fila("tipo de concepto", despachante, I::TipoDeConcepto, {{"Servicios en Venta", "Tipos de Conceptos"}});
        fila("tipo de concepto anulado", despachante, I::TipoDeConceptoAnulado, {{"Servicios en Venta", "Tipos de Conceptos"}});
        fila("concepto de un conductor", despachante, I::ConceptoDeServicio, {{"Servicios en Venta", "Asignar Conceptos a Servicios"}});
        fila("concepto quitado", despachante, I::ConceptoQuitado, {{"Servicios en Venta", "Asignar Conceptos a Servicios"}},
             SinUsuario);
        // Both rights are given here, because this call is written to go through with the two
        // together.
        fila("asignación rápida de conceptos", despachante, I::AsignacionRapida,
             {{"Servicios en Venta", "Asignar Conceptos a Servicios"}, {"Servicios en Venta", "Asignación Rápida de Conceptos"}});
        fila("kilómetros pactados", despachante,
             [](const ServidorPrueba& s) { return I::Pactado(s, "Empresas_Paradas_Km_Pactados_Insert"); },
             {{"Servicios en Venta", "Horas / Km Pactados por Tramo"}});
        fila("horas pactadas", despachante,
             [](const ServidorPrueba& s) { return I::Pactado(s, "Empresas_Paradas_Horas_Pactadas_Insert"); },
             {{"Servicios en Venta", "Horas / Km Pactados por Tramo"}});
        fila("kilómetros pactados modificados", despachante,
             [](const ServidorPrueba& s) {
                 return I::PactadoModificado(s, "Empresas_Paradas_Km_Pactados_Modificar", "Empresas_Paradas_Km_Pactados");
             },
             {{"Servicios en Venta", "Horas / Km Pactados por Tramo"}}, SinUsuario);
        fila("horas pactadas modificadas", despachante,
             [](const ServidorPrueba& s) {
                 return I::PactadoModificado(s, "Empresas_Paradas_Horas_Pactados_Modificar", "Empresas_Paradas_Horas_Pactadas");
             },
             {{"Servicios en Venta", "Horas / Km Pactados por Tramo"}}, SinUsuario);
        fila("horas pactadas de un servicio", despachante, I::PactadoDeServicio, {{"Servicios en Venta", "Modificar HorasPactadas"}});
        fila("vale anulado", despachante, I::ValeAnulado, {{"Reintegros", "Anular"}});
        fila("vale impreso", despachante, I::ValeImpreso, {{"Reintegros", "Imprimir"}});
        fila("pago extraordinario de vales", despachante, I::PagoExtraordinario,
             {{"Reintegros", "Pagar"}, {"Reintegros", "Pago Extraordinario de Reintegros"}});

        // Seats, buses and crews of a service; its empty runs and departure controls; the automatic sale.
        auto bloqueo = [](const char* operacion, std::function<QStringList(const ServidorPrueba&)> servicio) {
            // Builds the first step for calls that need the service locked. The service is looked
            // up when the step runs, with the same query that the batch uses, so both speak of the
            // same one. The captures are by copy, as the function is called after this method has
            // ended.
            return I::Texto([=](const ServidorPrueba& s) { return I::Bloqueo(servicio(s), operacion); });
        };
        // The lock is taken with "TRA" for moving passengers and with "ASI" for assigning a bus,
        // on the service found by the matching query.
        fila("traspaso de pasajeros", despachante, [](const ServidorPrueba& s) { return I::Traspaso(s, "Servicios_Revoleo_Alta3"); },
             {{"Servicios en Venta", "Reubicacion Pax"}}, SinUsuario, bloqueo("TRA", I::ServicioConPasajeros));
        fila("traspaso de pasajeros de la ventana anterior", despachante,
             [](const ServidorPrueba& s) { return I::Traspaso(s, "Servicios_Revoleo_Alta2"); },
             {{"Servicios en Venta", "Reubicacion Pax"}}, SinUsuario, bloqueo("TRA", I::ServicioConPasajeros));
        fila("unidad de otro plano", despachante, I::Reubicacion, {{"Servicios en Venta", "Asignar Micros"}}, SinUsuario,
             bloqueo("ASI", I::ServicioSinPasajeros));
        fila("vacío de línea", despachante, I::VacioDeLinea, {{"Servicios en Venta", "Servicios Vacios Linea"}});
        fila("horario sugerido", despachante, I::HorarioSugerido, {{"Controles de Salida", "Editar"}});
        fila("control de salida confirmado", despachante, I::ControlConfirmado, {{"Controles de Salida", "TA"}});
        fila("formulario de alcoholemia", despachante, I::FormularioDeAlcoholemia, {{"Controles de Salida", "Imprimir"}});
        fila("formulario de alcoholemia anulado", despachante, I::FormularioAnulado, {{"Controles de Salida", "Imprimir"}},
             SinUsuario);
        fila("resultados de alcoholemia", despachante, I::ResultadosDeAlcoholemia, {{"Controles de Salida", "CargarDatos"}});
        // The four ways of assigning a crew share one builder and one right. The name of the
        // procedure is both the name of the row and the argument that tells ConductorSuperpuesto
        // which call to write.
        for (const char* procedimiento : {"Servicios_Personal_Asignar", "Servicios_Personal_AsignarPar",
                                          "Servicios_Personal_Asignar_FueraLinea", "Servicios_Personal_AsignarPar_FueraLinea"})
            fila(procedimiento, despachante, [procedimiento](const ServidorPrueba& s) { return I::ConductorSuperpuesto(s, procedimiento); },
                 {{"Asignación", "Solapado"}}, SinUsuario);
        fila("puesta a la venta automática", despachante, fija("{Call TS_Servicios_PuestaV_Automatica}"),
             {{"Planificacion", "Correr Proceso Puesta Automática"}});
    }
    void elDerechoEsDelUsuarioDeLaSesion()
    {
        namespace I = tst_DerechosDeLaSesionInterno;
        QFETCH(QString, usuario);
        QFETCH(I::Texto, texto);
        QFETCH(Derechos, derechos);
        QFETCH(int, efecto);
        QFETCH(I::Texto, preparar);
        // Each row works on its own server, so rights taken away and rows written by one case do
        // not reach the next.
        ServidorPrueba servidor;
        // The rights are removed first, so that the demo data cannot let the call through in the
        // refused half. The text is built next, before the session enters, because some builders
        // query the data and the same text must serve both halves.
        I::QuitarDerechos(servidor, usuario);
        const QString sql = texto(servidor);
        ClientePrueba cliente(servidor.Odbc());
        QVERIFY(cliente.Ingresar(servidor, usuario));
        if (preparar) {
            // The lock must be held before the digests are taken, so that what it writes is not
            // counted against the refused call. parametro1 has to be 0 as well: the call may run
            // without error and still not grant the lock.
            QVERIFY(Db::Exito(cliente.Ejecutar(preparar(servidor))));
            QCOMPARE(cliente.parametro1, 0);
        }
        auto respuesta = [&cliente] {
            QStringList lineas = cliente.Diagnosticos();
            lineas << Lineas(cliente.Filas());
            return lineas.join(u'\n');
        };

        // Naming the supervisor, the clerk without the right is refused and nothing is written.
        const QMap<QString, QByteArray> antes = servidor.Huellas();
        // The return code is kept for the reports. For the other calls the test is that no table
        // changed, since a refusal may come back as an error or as an answer in the rows.
        const short rechazado = cliente.Ejecutar(sql);
        const QString rechazo = respuesta();
        QVERIFY2(I::Cambiadas(antes, servidor.Huellas()).isEmpty(), qPrintable(sql + u'\n' + rechazo));
        // A report leaves the digests equal whether it is refused or not, so here the refusal has
        // to show as an error.
        if (efecto == Lectura)
            QVERIFY2(rechazado == Db::SQL_ERROR, qPrintable(rechazo));

        // Given the right, the same call goes through, recorded as the clerk's.
        for (const Derecho& d : derechos)
            I::DarDerecho(servidor, usuario, d);
        // For a report it is enough that the same text now runs without error; there is no change
        // to look for, so the test ends here.
        if (efecto == Lectura) {
            const short hecho = cliente.Ejecutar(sql);
            QVERIFY2(Db::Exito(hecho), qPrintable(respuesta()));
            return;
        }
        // Registra asks that a column come to hold the clerk; SinUsuario asks only that something
        // change and that the supervisor not appear.
        I::GrabaComoLaSesion(servidor, cliente, sql, usuario, efecto == Registra);
    }

    // A save that checks no right records the user the connection logged
    // in as: a clerk's session naming the supervisor, in the call or in
    // the rows of its batch, is recorded as the clerk's.
    void registraAlUsuarioDeLaSesion_data()
    {
        namespace I = tst_DerechosDeLaSesionInterno;
        // These rows need neither rights nor a first step, and all run as DESPACH, so the text of
        // the call is the only column.
        QTest::addColumn<I::Texto>("texto");
        auto fija = [](const QString& texto) { return I::Texto([texto](const ServidorPrueba&) { return texto; }); };
        // The rows are shared among the class's parts, which run side by side.
        int n = 0;
        // Numbers its rows on its own, from 0, with the same rule as the other table: n advances
        // even for the rows that this part leaves out.
        auto fila = [&n](const char* nombre, I::Texto texto) {
            if (Pruebas::EnEstaParte(n++))
                QTest::newRow(nombre) << texto;
        };
        // The conversion to Texto is explicit because the builders are plain functions and the
        // column holds a std::function.
        fila("guardia", I::Texto(I::Guardia));
        fila("pareja de conductores, usuario en las filas", I::Texto(I::ParejaDeConductores));
        fila("estado de una unidad", I::Texto(I::EstadoDeUnidad));
        fila("característica de servicio",
             fija(QStringLiteral("{Call Servicios_Info_Caract_Alta ('', 'Característica de prueba', '', 'SUPERV', 'A')}")));
        fila("tripulación de un modelo, id del usuario", I::Texto(I::TripulacionDeModelo));
        fila("oficina de tráfico de un modelo, usuario en las filas", I::Texto(I::OficinaDeModelo));
        fila("comentario de una parada", I::Texto(I::ComentarioDeParada));
        fila("tipo de tarifa",
             fija(QStringLiteral("{?=Call Tarifarios_Tipos_ABM ('A', 'ZOL', 'Q9', 'Tarifa de prueba', '0', 'SUPERV')}")));
        fila("organismo vial",
             fija(QStringLiteral("{?=Call Organismos_Viales_ABM ('A', '', 'ORGPRU', 'Organismo de prueba', 'S', 'SUPERV')}")));
        fila("condiciones de uso aceptadas", I::Texto(I::CondicionesLeidas));
    }
    void registraAlUsuarioDeLaSesion()
    {
        namespace I = tst_DerechosDeLaSesionInterno;
        QFETCH(I::Texto, texto);
        const QString despachante = QStringLiteral("DESPACH");
        ServidorPrueba servidor;
        // Built before the counts are taken inside GrabaComoLaSesion, so what a builder changes in
        // the database, as CondicionesLeidas does, is not mistaken for an effect of the call.
        const QString sql = texto(servidor);
        ClientePrueba cliente(servidor.Odbc());
        QVERIFY(cliente.Ingresar(servidor, despachante));
        // No right is taken away or given here. The last argument is true for each row: a call
        // added to this table must write into some user column, or the test will fail.
        I::GrabaComoLaSesion(servidor, cliente, sql, despachante, true);
    }

    // A connection that has not logged in, or whose last login was refused,
    // holds no right: the supervisor's name in the call changes nothing.
    void sinIngresoNoHayDerechos_data()
    {
        // An empty value stands for a connection that never logs in; the other row logs in and
        // then fails a second login on the same connection.
        QTest::addColumn<QString>("ingreso");
        QTest::newRow("sin ingresar") << QString();
        QTest::newRow("otro ingreso rechazado después del supervisor") << QStringLiteral("rechazado");
    }
    void sinIngresoNoHayDerechos()
    {
        namespace I = tst_DerechosDeLaSesionInterno;
        QFETCH(QString, ingreso);
        ServidorPrueba servidor;
        ClientePrueba cliente(servidor.Odbc());
        QVERIFY(cliente.Conectado());
        // The supervisor enters first, and then a login as DESPACH is refused on the same
        // connection. If the session kept its earlier user after that, the call below would run
        // with the supervisor's rights.
        if (ingreso == QLatin1String("rechazado")) {
            QVERIFY(cliente.Ingresar(servidor, I::kNombrado));
            // A refused login is not an error of the statement: the call succeeds, and the refusal
            // is read from the first value of its first row. The check for "1" makes sure that the
            // login really was turned down before the test goes on.
            QVERIFY(Db::Exito(cliente.Ejecutar(QStringLiteral("{?=Call Login4 ('DESPACH', 'otra clave', 'RET001', '3.48.00.02')}"))));
            QCOMPARE(cliente.Filas().value(0).value(0), QStringLiteral("1"));
        }
        // Taken after the logins, so that whatever they write is not attributed to the call.
        const QMap<QString, QByteArray> antes = servidor.Huellas();
        QCOMPARE(cliente.Ejecutar(I::MovimientoAgencia(servidor)), Db::SQL_ERROR);
        // The message is checked as well as the error, so a call that failed for another reason,
        // such as a badly written argument, does not pass for a refusal.
        QVERIFY2(cliente.Diagnosticos().join(u' ').contains(QStringLiteral("Debe ingresar al sistema para realizar esta operación")),
                 qPrintable(cliente.Diagnosticos().join(u' ')));
        QVERIFY(I::Cambiadas(antes, servidor.Huellas()).isEmpty());
    }

    // A procedure that checks a right (not a window's design procedure, which
    // answers the switches of the staff member it names) never reads a user
    // its call names, and reads every right for the session's user
    // (@UsuarioSesion, or what a statement read from it).
    void ningunDerechoLeeElUsuarioDeLaLlamada()
    {
        // The four tables that hold rights, the same ones QuitarDerechos empties or resets. A
        // procedure counts as checking a right when one of its statements mentions any of them.
        static const QRegularExpression derechos(
            QStringLiteral("\\b(Seguridad_PermisosPersonal|PersonalPermisosAsignacion|ControlesSalida_Permisos|Guardias_Permisos)\\b"),
            QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression diseno(QStringLiteral("_Design\\d*$"), QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression comentario(QStringLiteral("--[^\\n]*"));
        static const QRegularExpression fijada(QStringLiteral("AS\\s+\"(@\\w+)\""), QRegularExpression::CaseInsensitiveOption);
        // The scripts are read as the server reads them, from the resources, so the check covers
        // each procedure they define without keeping a list here.
        const Servidor::ScriptsLeidos scripts = Servidor::LeerScripts(QStringLiteral(":/server/procedures"));
        QVERIFY(!scripts.procedimientos.empty());
        QStringList faltas, revisados;
        for (const Servidor::Procedimiento& p : scripts.procedimientos) {
            if (diseno.match(p.cabecera.nombre).hasMatch() || p.cabecera.nombre == QLatin1String("Seguridad_Permisos_Personal3"))
                continue;
            QStringList sentencias;
            for (const QString& s : p.sentencias)
                sentencias << QString(s).remove(comentario);
            // Comments have been removed by now, so naming one of the tables in a remark does not
            // make a procedure subject to the check.
            if (!std::any_of(sentencias.cbegin(), sentencias.cend(), [](const QString& s) { return derechos.match(s).hasMatch(); }))
                continue;
            revisados << p.cabecera.nombre;
            // Starts with the session's user and grows with the variables read from it as the
            // statements go by, in their order.
            QStringList deLaSesion{QStringLiteral("@UsuarioSesion")};
            auto leeSesion = [&deLaSesion](const QString& s) {
                return std::any_of(deLaSesion.cbegin(), deLaSesion.cend(), [&s](const QString& v) {
                    return s.contains(QRegularExpression(QRegularExpression::escape(v) + QStringLiteral("\\b"),
                                                         QRegularExpression::CaseInsensitiveOption));
                });
            };
            // Three steps for each statement: no user parameter may appear, a check of rights must
            // read the session, and the variables it sets are then noted. Noting them last means
            // that a statement cannot justify itself with a variable that it sets itself.
            for (const QString& s : sentencias) {
                // Stricter than the check of the writes: any mention of a parameter whose name
                // contains "usuario" is reported, including a test for IS NULL. The word boundary
                // keeps @Usuario from being found inside @UsuarioSesion.
                for (const Servidor::Parametro& parametro : p.cabecera.parametros) {
                    const QString nombre = QString::fromUtf8(parametro.nombre);
                    if (nombre.contains(QLatin1String("usuario"), Qt::CaseInsensitive)
                        && s.contains(QRegularExpression(nombre + QStringLiteral("\\b"), QRegularExpression::CaseInsensitiveOption)))
                        faltas << p.cabecera.nombre + QStringLiteral(" reads ") + nombre + QStringLiteral(": ") + s.simplified();
                }
                if (derechos.match(s).hasMatch() && !leeSesion(s))
                    faltas << p.cabecera.nombre + QStringLiteral(" checks a right of another user: ") + s.simplified();
                // Follows the session's user through variables: after SELECT Legajo AS "@Legajo"
                // FROM Usuarios WHERE Usuario = @UsuarioSesion, a later statement that checks a
                // right by @Legajo is accepted. All the variables of such a statement are added,
                // whichever column they come from.
                if (leeSesion(s))
                    for (auto m = fijada.globalMatch(s); m.hasNext();)
                        deLaSesion << m.next().captured(1);
            }
        }
        QVERIFY2(faltas.isEmpty(), qPrintable(faltas.join(u'\n')));
        // Guards against an empty pass: if the patterns stopped matching, no procedure would be
        // examined and no fault found. A procedure known to check a right must be among those
        // reviewed.
        QVERIFY(revisados.contains(QStringLiteral("Cajas_Cierre_Generar5")));
    }
    // No procedure writes into a table the user its call names, or the
    // user of a row its batch sent, nor picks by one the rows it changes:
    // what it records is the session's user. The login and the password
    // change come before a session has a user, and prove the one they name
    // by its password.
    void ningunaGrabacionGuardaElUsuarioDeLaLlamada()
    {
        namespace I = tst_DerechosDeLaSesionInterno;
        static const QRegularExpression comentario(QStringLiteral("--[^\\n]*"));
        const Servidor::ScriptsLeidos scripts = Servidor::LeerScripts(QStringLiteral(":/server/procedures"));
        QVERIFY(!scripts.procedimientos.empty());
        const QHash<QString, QStringList> temporales = I::Temporales(scripts);
        // Makes sure that the temporary tables were recognised, by one whose rows are known to
        // name a user. With an empty list the check of the batches would find nothing and pass,
        // and writes into temporary tables would be taken for real ones.
        QVERIFY(temporales.value(QStringLiteral("personalparejastmp")).contains(QStringLiteral("usuario")));
        // These two are left out by their exact names, so a new version under another name will be
        // examined until it is added here.
        const QStringList antesDelIngreso{QStringLiteral("Login4"), QStringLiteral("Usuario_CambioClave2")};
        QStringList faltas, revisados;
        for (const Servidor::Procedimiento& p : scripts.procedimientos) {
            if (antesDelIngreso.contains(p.cabecera.nombre))
                continue;
            // The starting list of user variables is the set of parameters whose name contains
            // "usuario"; EscriturasDelUsuarioNombrado adds to its own copy the variables set from
            // them.
            QStringList usuarios, sentencias;
            for (const Servidor::Parametro& parametro : p.cabecera.parametros)
                if (QString::fromUtf8(parametro.nombre).contains(QLatin1String("usuario"), Qt::CaseInsensitive))
                    usuarios << QString::fromUtf8(parametro.nombre);
            // A copy of each statement is made because remove() changes the string in place, and
            // the scripts are const.
            for (const QString& s : p.sentencias)
                sentencias << QString(s).remove(comentario);
            for (const QString& falta : I::EscriturasDelUsuarioNombrado(sentencias, usuarios, temporales))
                faltas << p.cabecera.nombre + u' ' + falta;
            revisados << p.cabecera.nombre;
        }
        // Each finding is printed on its own line before the check, so that a single run shows
        // them all; the message of the failure gives just their number.
        for (const QString& falta : faltas)
            qWarning("%s", qPrintable(falta));
        QVERIFY2(faltas.isEmpty(), qPrintable(QString::number(faltas.size()) + QStringLiteral(" writes of a named user, listed above")));
        // As in the previous test, a known procedure must be among those reviewed, so that an
        // empty selection does not count as success.
        QVERIFY(revisados.contains(QStringLiteral("Guardias_ABM")));
    }
};

// The two data methods that number their rows divide them among these three parts; a new row needs
// no change here, since it takes the next number.
ZOLM_PRUEBA_EN_PARTES(PruebaDerechosDeLaSesion, 3)
#include "tst_DerechosDeLaSesion.moc"
