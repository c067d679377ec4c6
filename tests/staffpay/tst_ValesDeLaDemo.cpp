// The demo's vouchers are what the windows would issue: each trip voucher
// worked out again here with the assignment window's own calculation
// (per-service pay, the section's template, or the meals by timetable) and
// each guard voucher with the guard window's (the meals by timetable of the
// attendance), under the parameters in force when it was issued; and the
// money built on them adds up: the board's amount is the voucher's total,
// a payment what its vouchers authorise, a settlement what was accounted
// for, and the staff account what was paid to account for less what was.
// Made at several moments, since the demo's services move with its day.
#include <QDateTime>
#include <QTemporaryDir>
#include <QTest>

#include "BaseDePrueba.h"
#include "Pruebas.h"
#include "server/engine/BaseDeDatos.h"
#include "staffpay/reimbursements/CalculoReintegro.h"

namespace {
namespace tst_ValesDeLaDemoInterno {

// One row per line, fields split by '|'.
QList<QStringList> Filas(const QString& archivo, const QString& columnas, const QString& resto)
{
    const QString texto = ServidorPrueba::ConsultarSqlEn(
        archivo, "SELECT coalesce(group_concat(f, char(10)), '') FROM (SELECT " + columnas + " AS f " + resto + ")");
    QList<QStringList> filas;
    for (const QString& linea : texto.split('\n', Qt::SkipEmptyParts))
        filas << linea.split('|');
    return filas;
}

QDateTime Instante(const QString& texto) { return QDateTime::fromString(texto.left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

Importe Monto(const QString& texto) { return Importe::LeerO(texto.trimmed()); }

struct Version {
    ParametrosGastos p;
    QDateTime alta;
    bool plantillas = false;
};

// The company's parameter versions by number.
QMap<QString, QMap<int, Version>> Versiones(const QString& archivo)
{
    QMap<QString, QMap<int, Version>> versiones;
    const QList<QStringList> filas =
        Filas(archivo,
              "Empresa || '|' || Item || '|' || AltaFecha || '|' || ModoCalculo || '|' || ValorDesayuno || '|' || ValorAlmuerzo "
              "|| '|' || ValorMerienda || '|' || ValorCena || '|' || ValorCama || '|' || CobraDesayuno || '|' || NoCobraDesayuno "
              "|| '|' || CobraAlmuerzo || '|' || NoCobraAlmuerzo || '|' || CobraMerienda || '|' || NoCobraMerienda || '|' "
              "|| CobraCena || '|' || NoCobraCena || '|' || BloqueaDesayuno || '|' || BloqueaAlmuerzo || '|' || BloqueaMerienda "
              "|| '|' || BloqueaCena || '|' || BloqueaCama",
              "FROM ReintegrosParametros");
    for (const QStringList& f : filas) {
        Version v;
        v.alta = Instante(f[2]);
        v.plantillas = f[3].trimmed() == QLatin1String("S");
        for (int k = 0; k < 4; ++k) {
            v.p.ValorComida[size_t(k)] = Monto(f[4 + k]);
            v.p.Limites[size_t(k)] = {ParametrosGastos::Hora(f[9 + 2 * k]), ParametrosGastos::Hora(f[10 + 2 * k])};
        }
        v.p.ValorCama = Monto(f[8]);
        for (int k = 0; k < 5; ++k)
            v.p.Bloquea[size_t(k)] = f[17 + k].trimmed() == QLatin1String("1");
        versiones[f[0].trimmed()][f[1].toInt()] = v;
    }
    return versiones;
}

// The version in force at an instant: the last one saved by then.
int VersionVigente(const QMap<int, Version>& versiones, const QDateTime& momento)
{
    int vigente = versiones.isEmpty() ? 0 : versiones.firstKey();
    for (auto it = versiones.cbegin(); it != versiones.cend(); ++it)
        if (it.value().alta <= momento)
            vigente = it.key();
    return vigente;
}

// What went wrong with the demo's vouchers made at `momento`, one line each.
QStringList FaltasDeLosVales(const QString& archivo)
{
    namespace I = tst_ValesDeLaDemoInterno;
    const auto versiones = I::Versiones(archivo);
    QStringList faltas;
    // Each voucher with its one section (a guard voucher: its attendance),
    // the person's section of the service, the person's per-service pay, the
    // service's template and whether items were changed by hand.
    const QList<QStringList> vales = I::Filas(
        archivo,
        "r.Empresa || '|' || r.Numero || '|' || r.AltaFecha || '|' || r.ItemParametro || '|' || r.ModoCalculo || '|' "
        "|| r.DesayunoCant || '|' || r.DesayunoImp || '|' || r.AlmuerzoCant || '|' || r.AlmuerzoImp || '|' || r.MeriendaCant "
        "|| '|' || r.MeriendaImp || '|' || r.CenaCant || '|' || r.CenaImp || '|' || r.CamaCant || '|' || r.CamaImp || '|' "
        "|| r.BloqueoDesayuno || r.BloqueoAlmuerzo || r.BloqueoMerienda || r.BloqueoCena || r.BloqueoCama || '|' "
        "|| r.MontoFijoPlantilla || '|' || r.CobraServicio || '|' || r.ServicioCant || '|' || r.ServicioUni || '|' "
        "|| r.ServicioImp || '|' || r.OtrosImp || '|' || r.TotalAutorizado || '|' || r.TotalNoAutorizado || '|' || r.Total "
        "|| '|' || coalesce(CASE WHEN r.Tipo = 'GU' THEN gp.Desde ELSE i.Salida END, '') || '|' "
        "|| coalesce(CASE WHEN r.Tipo = 'GU' THEN gp.CierreFecha ELSE i.Llegada END, '') || '|' "
        "|| coalesce(CASE WHEN r.Tipo = 'GU' THEN gp.Desde ELSE ps.Fecha END, '') || '|' "
        "|| coalesce(CASE WHEN r.Tipo = 'GU' THEN gp.CierreFecha ELSE ps.Llegada END, '') || '|' "
        "|| CASE WHEN r.Tipo = 'GU' THEN '0' ELSE p.CobraServicio END || '|' || p.CobraServicioImporte || '|' "
        "|| coalesce(CASE WHEN r.Tipo <> 'GU' THEN t.DesayunoCant || ',' || t.AlmuerzoCant || ',' || t.MeriendaCant || ',' "
        "|| t.CenaCant || ',' || t.CamaCant || ',' || t.MontoFijo END, '') || '|' "
        "|| CASE WHEN r.Tipo = 'GU' THEN (SELECT count(*) FROM PersonalGuardiasReintegrosItems x WHERE x.Empresa = r.Empresa "
        "AND x.Numero = r.Numero) ELSE (SELECT count(*) FROM PersonalReintegrosItems x WHERE x.Empresa = r.Empresa "
        "AND x.Numero = r.Numero) END || '|' || EXISTS (SELECT 1 FROM PersonalReintegrosDiferencias d "
        "WHERE d.Empresa = r.Empresa AND d.Numero = r.Numero)",
        "FROM PersonalReintegros r LEFT JOIN Servicios s ON s.ServicioId = r.ServicioId "
        "JOIN Personal p ON p.Legajo = r.Legajo "
        "LEFT JOIN PersonalReintegrosItems i ON i.Empresa = r.Empresa AND i.Numero = r.Numero AND i.Item = 1 "
        "LEFT JOIN PersonalServicios ps ON ps.ServicioId = r.ServicioId AND ps.Legajo = r.Legajo "
        "LEFT JOIN PersonalGuardiasReintegrosItems gi ON gi.Empresa = r.Empresa AND gi.Numero = r.Numero "
        "LEFT JOIN GuardiasPersonal gp ON gp.Id = gi.GuardiasPersonalId "
        "LEFT JOIN Reintegros_Plantillas t ON t.Empresa = s.Empresa AND t.Codigo = s.PlantillaReintegros "
        "AND s.PlantillaReintegros <> '' WHERE r.Tipo IN ('VI', 'GU') ORDER BY r.Empresa, r.Numero");
    if (vales.size() < 50)
        faltas << QStringLiteral("only %1 trip vouchers").arg(vales.size());
    for (const QStringList& f : vales) {
        const QString vale = f[0].trimmed() + ' ' + f[1];
        auto falta = [&](const QString& que) { faltas << vale + ": " + que; };
        if (f[32].toInt() != 1 || f[25] != f[27] || f[26] != f[28]) {
            falta("its section is not the person's on the service");
            continue;
        }
        const QMap<int, Version> propias = versiones.value(f[0].trimmed());
        const int item = I::VersionVigente(propias, I::Instante(f[2]));
        if (f[3].toInt() != item) {
            falta(QStringLiteral("parameters %1, in force %2").arg(f[3]).arg(item));
            continue;
        }
        const Version& v = propias[item];
        const bool porServicio = f[29].trimmed() == QLatin1String("1");
        const QStringList plantilla = f[31].split(',', Qt::SkipEmptyParts);
        // The service's mode, which per-service pay leaves unused.
        const bool modoPlantillas = v.plantillas && plantilla.size() == 6;
        const bool porPlantillas = !porServicio && modoPlantillas;
        std::array<int, 5> cantidades{};
        Importe montoFijo, servicioUni;
        int servicioCant = 0;
        if (porServicio) {
            servicioCant = 1;
            servicioUni = I::Monto(f[30]);
        } else if (porPlantillas) {
            for (int k = 0; k < 5; ++k)
                cantidades[size_t(k)] = plantilla[k].toInt();
            montoFijo = I::Monto(plantilla[5]);
        } else {
            const std::array<int, 4> comidas = CalculoReintegro::ComidasPorHorario(I::Instante(f[25]), I::Instante(f[26]), v.p);
            std::copy(comidas.begin(), comidas.end(), cantidades.begin());
        }
        if (f[4].trimmed() != QLatin1String(modoPlantillas ? "S" : "H"))
            falta("worked out " + f[4] + (modoPlantillas ? " not by templates" : " not by timetable"));
        std::array<CalculoReintegro::Item, 5> items;
        QString calculados, guardados;
        for (int k = 0; k < 5; ++k) {
            const Importe valor = k == 4 ? v.p.ValorCama : v.p.ValorComida[size_t(k)];
            items[size_t(k)] = {valor.Por(cantidades[size_t(k)]), v.p.Bloquea[size_t(k)]};
            calculados += QStringLiteral("%1x%2 ").arg(cantidades[size_t(k)]).arg(items[size_t(k)].Monto.Texto());
            guardados += QStringLiteral("%1x%2 ").arg(f[5 + 2 * k].toInt()).arg(I::Monto(f[6 + 2 * k]).Texto());
        }
        if (calculados != guardados)
            falta("items " + guardados + "instead of " + calculados);
        // An item blocked by hand keeps the values first proposed beside it.
        QString bloqueos;
        for (bool b : v.p.Bloquea)
            bloqueos += b ? '1' : '0';
        const bool aMano = f[33] == QLatin1String("1");
        for (int k = 0; k < 5 && aMano; ++k)
            if (f[15][k] == '1') {
                bloqueos[k] = '1';
                items[size_t(k)].Bloqueado = true;
            }
        if (f[15] != bloqueos)
            falta("blocks " + f[15] + " instead of " + bloqueos);
        if (I::Monto(f[16]) != montoFijo)
            falta("fixed amount " + f[16]);
        if ((f[17].trimmed() == QLatin1String("1")) != porServicio || f[18].toInt() != servicioCant
            || I::Monto(f[19]) != servicioUni || I::Monto(f[20]) != servicioUni.Por(servicioCant))
            falta("per-service pay " + f[17] + ' ' + f[18] + " x " + f[19] + " = " + f[20]);
        const CalculoReintegro::Totales t =
            CalculoReintegro::CalcularTotales(items, I::Monto(f[21]), servicioUni.Por(servicioCant), montoFijo);
        if (I::Monto(f[22]) != t.Autorizado || I::Monto(f[23]) != t.NoAutorizado || I::Monto(f[24]) != t.Total)
            falta("totals " + f[22] + " / " + f[23] + " / " + f[24] + " instead of " + t.Autorizado.Texto() + " / "
                  + t.NoAutorizado.Texto() + " / " + t.Total.Texto());
        if (t.Total.EsCero())
            falta("earns nothing, which the window does not issue");
    }
    return faltas;
}

} // namespace tst_ValesDeLaDemoInterno
} // namespace

class PruebaValesDeLaDemo : public QObject {
    Q_OBJECT

    QTemporaryDir carpeta;
    QString archivo;

private Q_SLOTS:
    void init()
    {
        archivo = carpeta.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_') + ".db");
    }

    void losValesSonLosQueElProgramaEmitiria_data()
    {
        QTest::addColumn<QDateTime>("momento");
        QTest::newRow("de madrugada") << QDateTime(QDate(2027, 3, 10), QTime(5, 10));
        QTest::newRow("a media tarde") << QDateTime(QDate(2026, 12, 29), QTime(15, 36));
        QTest::newRow("fin de febrero de noche") << QDateTime(QDate(2027, 2, 28), QTime(23, 10));
        QTest::newRow("el primero de mes") << QDateTime(QDate(2027, 9, 1), QTime(0, 40));
    }
    void losValesSonLosQueElProgramaEmitiria()
    {
        namespace I = tst_ValesDeLaDemoInterno;
        QFETCH(QDateTime, momento);
        QCOMPARE(Servidor::CrearBase(archivo, momento), QString());
        const QStringList faltas = I::FaltasDeLosVales(archivo);
        if (!faltas.isEmpty())
            qWarning("%s", qPrintable(faltas.mid(0, 20).join('\n')));
        QCOMPARE(faltas.size(), 0);

        // The money built on them, each query answering what does not add up.
        const QStringList cadenas = {
            // The board's amount of each voucher is its total, and each voucher is the board's.
            "SELECT 'board ' || v.ValeId || ' ' || v.Importe || ' / ' || coalesce(r.Total, 'none') AS x FROM ServiciosReintegrosVales v "
            "LEFT JOIN PersonalReintegros r ON r.Numero = v.ValeId AND r.ServicioId = v.ServicioId AND r.Tipo = 'VI' "
            "WHERE r.Numero IS NULL OR round(r.Total, 4) <> round(v.Importe, 4)",
            "SELECT 'unlisted ' || r.Numero AS x FROM PersonalReintegros r WHERE r.Tipo = 'VI' AND NOT EXISTS "
            "(SELECT 1 FROM ServiciosReintegrosVales v WHERE v.ValeId = r.Numero AND v.ServicioId = r.ServicioId)",
            // A person with a voucher is marked on the service, and a service marked for a person has its voucher.
            "SELECT 'mark ' || s.ServicioId AS x FROM Servicios s WHERE (s.Chofer1Reintegro IN ('E', 'I') AND s.Reintegros IN ('E', 'I') "
            "AND NOT EXISTS (SELECT 1 FROM ServiciosReintegrosVales v WHERE v.ServicioId = s.ServicioId AND v.Legajo = s.Chofer1)) "
            "OR (s.Reintegros IN ('E', 'I') AND NOT EXISTS (SELECT 1 FROM ServiciosReintegrosVales v WHERE v.ServicioId = s.ServicioId))",
            // What is to be accounted for is what was typed to be, no more is accounted for than that, and only once paid.
            "SELECT 'to account ' || r.Numero AS x FROM PersonalReintegros r WHERE r.Tipo = 'VI' AND (round(r.ARendir, 4) <> "
            "CASE WHEN r.OtrosARendir = '1' THEN round(r.OtrosImp, 4) ELSE 0 END OR r.Rendido > r.ARendir "
            "OR (r.Rendido > 0 AND r.Estado <> 'P'))",
            // Each payment is what its vouchers authorise, in the cash and in the payments' register.
            "SELECT 'payment ' || c.MovimientoId || ' ' || c.Importe AS x FROM Agencias_CtaCte c JOIN PersonalReintegrosPagos g "
            "ON g.Orden = c.MovimientoId WHERE c.Tipo = 'R+' AND (round(c.Importe, 4) <> round(g.Importe, 4) OR round(c.Importe, 4) <> "
            "(SELECT round(sum(r.TotalAutorizado), 4) FROM PersonalReintegros r WHERE r.PagoOrden = c.MovimientoId AND r.Empresa = c.Empresa))",
            "SELECT 'unpaid ' || r.Numero AS x FROM PersonalReintegros r WHERE r.Tipo = 'VI' AND r.Estado = 'P' "
            "AND NOT EXISTS (SELECT 1 FROM Agencias_CtaCte c WHERE c.MovimientoId = r.PagoOrden AND c.Tipo = 'R+')",
            // A settlement settles what the voucher says was accounted for, item by item.
            "SELECT 'settled ' || r.Numero AS x FROM PersonalReintegros r WHERE r.Tipo = 'VI' AND round(r.Rendido, 4) <> "
            "round(coalesce((SELECT sum(h.Monto) FROM PersonalRendiciones h WHERE h.Empresa = r.Empresa AND h.Numero = r.Numero), 0), 4)",
            "SELECT 'settlement ' || h.CabeceraId AS x FROM PersonalRendiciones h WHERE round(h.Monto, 4) <> "
            "round(coalesce((SELECT sum(i.Importe) FROM PersonalRendicionesItems i WHERE i.CabeceraId = h.CabeceraId), 0), 4)",
            // The staff account: what each payment left to account for, less what was.
            "SELECT 'account ' || r.Numero AS x FROM PersonalReintegros r WHERE r.Tipo = 'VI' AND "
            "round(coalesce((SELECT sum(CASE m.Movimiento WHEN 'RP' THEN m.Importe ELSE -m.Importe END) FROM Personal_CtaCte m "
            "WHERE m.Empresa = r.Empresa AND m.Reintegro = r.Numero AND m.Legajo = r.Legajo AND m.Movimiento IN ('RP', 'RE')), 0), 4) <> "
            "CASE WHEN r.Estado = 'P' THEN round(r.ARendir - r.Rendido, 4) ELSE 0 END"};
        for (const QString& cadena : cadenas) {
            const QString mal = ServidorPrueba::ConsultarSqlEn(
                archivo, "SELECT coalesce(group_concat(x, ', '), '') FROM (" + cadena + " LIMIT 10)");
            QVERIFY2(mal.isEmpty(), qPrintable(mal));
        }
    }
};

ZOLM_PRUEBA(PruebaValesDeLaDemo)
#include "tst_ValesDeLaDemo.moc"
