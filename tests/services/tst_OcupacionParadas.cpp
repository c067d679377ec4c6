// Occupancy of a dated service stop by stop: the departure received month
// first and shown day first, the counts from "Suben" on blank where they
// are 0, an agency's own sales, and the board's command handing it the
// departure month first.
#include "Pruebas.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>

#include "TableroDePrueba.h"
#include "platform/CuadroCombo.h"
#include "platform/RelojSistema.h"
#include "platform/vaSpread.h"
#include "services/reports/frmServiciosParadasOcupacion.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/VentanaPendiente.h"

namespace {
namespace OcupacionPrueba {

// A ZOL departure with seats sold: its code and departure month first.
constexpr const char* kSinVendido = "The demo has no ZOL departure after the 12th with more than three stretches sold";
// Returns the service code, the departure as MM/dd/yyyy HH:mm and the ServicioId, split from one
// row joined with '|'. A day after the 12th cannot pass for a month, so 01/15/2027 has a single
// reading and a swap of day and month would show. With no matching row the list lacks its three
// fields, so callers check its size before indexing.
QStringList ServicioVendido(const SesionTablero& s)
{
    return s.Valor("SELECT x.Servicio || '|' || strftime('%m/%d/%Y %H:%M', x.Fecha) || '|' || x.ServicioId "
                   "FROM Servicios x WHERE x.Empresa = 'ZOL' AND x.Estado = 'AC' "
                   "AND CAST(strftime('%d', x.Fecha) AS INT) > 12 "
                   "AND (SELECT count(*) FROM ServiciosButacasTramos t WHERE t.ServicioId = x.ServicioId AND t.Estado = 'V') > 3 "
                   "ORDER BY x.Fecha LIMIT 1")
        .split(u'|');
}

// Reads sv[0] and sv[1] unchecked, so the caller must have verified the list first. The properties
// are fixed before Cargar, which needs them to load the departure. The caller owns the window,
// which is not shown here.
std::unique_ptr<frmServiciosParadasOcupacion> Abrir(const QStringList& sv)
{
    auto v = std::make_unique<frmServiciosParadasOcupacion>();
    v->Fijar("Empresa", "ZOL").Fijar("Servicio", sv[0]).Fijar("Fecha", sv[1]);
    v->Cargar();
    return v;
}

int Col(const vaSpread* g, const char* nombre)
{
    QString titulo = QLatin1String(nombre);
    return FuncionesVarias::GrillaBuscarColumna(g, titulo);
}

// Rows count from 1. A blanked cell converts to 0 with toInt, so cells reading blank, 4, blank and
// 2 add up to 6.
int Suma(const vaSpread* g, const char* columna)
{
    int total = 0;
    for (int f = 1; f <= g->MaxRows(); ++f)
        total += g->GetText(Col(g, columna), f).toInt();
    return total;
}

} // namespace OcupacionPrueba
} // namespace

namespace Oc = OcupacionPrueba;

class PruebaOcupacionParadas : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void losCerosSeBorranDesdeSuben()
    {
        SesionTablero s;
        const QStringList sv = Oc::ServicioVendido(s);
        QVERIFY2(sv.size() == 3, Oc::kSinVendido);
        auto v = Oc::Abrir(sv);
        QCOMPARE(v->txtEmpresa->text(), "ZOL");
        QCOMPARE(v->txtServicio->text(), sv[0]);
        // Month-first text turned round by position: from 01/15/2027 08:30, mid(3, 2) gives 15,
        // left(2) gives 01 and mid(6, 4) gives 2027, so the box must read 15/01/2027. On the next
        // line right(5) gives 08:30.
        QCOMPARE(v->txtDia->text(), sv[1].mid(3, 2) + "/" + sv[1].left(2) + "/" + sv[1].mid(6, 4));
        QCOMPARE(v->txtHora->text(), sv[1].right(5));
        const vaSpread* g = v->griParadas;
        QCOMPARE(QString::number(g->MaxRows()), s.Valor("SELECT count(*) FROM ServiciosParadasHorarios WHERE ServicioId = " + sv[2]));
        const int suben = Oc::Col(g, "Suben");
        // The position itself matters here: columns 1 and 2 hold the stop and its time, and the
        // loop below takes every column from this one on as a count.
        QCOMPARE(suben, 3);
        int blancos = 0, numeros = 0;
        for (int f = 1; f <= g->MaxRows(); ++f) {
            // The stop and its time are never blanked.
            QVERIFY(!g->GetText(1, f).trimmed().isEmpty());
            QVERIFY(!g->GetText(2, f).trimmed().isEmpty());
            for (int c = suben; c <= g->MaxCols(); ++c) {
                const QString t = g->GetText(c, f);
                QVERIFY2(t != "0", qPrintable(QString("%1,%2").arg(c).arg(f)));
                (t.isEmpty() ? blancos : numeros) += 1;
            }
        }
        // Both kinds must appear, or the loop would prove little: without blanks there was no 0 to
        // hide, and without numbers there were no counts at all.
        QVERIFY(blancos > 0 && numeros > 0);
        // Everyone who boards leaves.
        QCOMPARE(Oc::Suma(g, "Suben"), Oc::Suma(g, "Bajan"));
        // Each sold stretch counts as one boarding, so a seat sold on two stretches adds 2 to the
        // total.
        QCOMPARE(QString::number(Oc::Suma(g, "Suben")),
                 s.Valor("SELECT count(*) FROM ServiciosButacasTramos WHERE Estado = 'V' AND ServicioId = " + sv[2]));
        QVERIFY(v->Agencia->count() > 0);
        // No agency is chosen on opening, which is why the totals above match a query with no
        // agency filter.
        QVERIFY(v->Agencia->currentText().isEmpty());
    }

    void unaAgenciaMuestraSoloSusVentas()
    {
        SesionTablero s;
        const QStringList sv = Oc::ServicioVendido(s);
        QVERIFY2(sv.size() == 3, Oc::kSinVendido);
        auto v = Oc::Abrir(sv);
        const int todas = Oc::Suma(v->griParadas, "Suben");
        const QString agencia = s.Valor("SELECT v.AgenciaVenta FROM ServiciosButacasTramos t JOIN ServiciosButacasTramosAgencias v "
                                        "USING (ServicioId, Butaca, OrdenDesde) WHERE t.Estado = 'V' AND t.ServicioId = " + sv[2] +
                                        " GROUP BY v.AgenciaVenta ORDER BY count(*) DESC LIMIT 1");
        const int indice = CuadroCombo::BuscarCodigo(v->Agencia, agencia);
        QVERIFY2(indice >= 0, qPrintable(agencia));
        v->Agencia->setCurrentIndex(indice);
        QTest::mouseClick(v->cmdBuscar, Qt::LeftButton);
        const int propias = Oc::Suma(v->griParadas, "Suben");
        QCOMPARE(QString::number(propias),
                 s.Valor("SELECT count(*) FROM ServiciosButacasTramos t JOIN ServiciosButacasTramosAgencias v "
                         "USING (ServicioId, Butaca, OrdenDesde) WHERE t.Estado = 'V' AND v.AgenciaVenta = '" + agencia +
                         "' AND t.ServicioId = " + sv[2]));
        // The strict upper bound needs a departure with sales outside this agency: with equal
        // totals, a filter that did nothing would go unnoticed.
        QVERIFY(propias > 0 && propias < todas);
        QTest::mouseClick(v->cmdCopiarAlPortapapeles, Qt::LeftButton);
        QVERIFY(QApplication::clipboard()->text().startsWith("Parada\tHora\tSuben"));
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
    }

    void elTableroLaAbreConLaSalidaMesPrimero()
    {
        // The board's dialogs answer as their stand-ins while the test lasts.
        struct Suplentes {
            // The destructor restores the dialogs even when a QCOMPARE returns early. Declared
            // before the session and the board, this object outlives both.
            Suplentes() { AbrirComoPendientes(); }
            ~Suplentes() { RestaurarConstruidas(); }
        } suplentes;
        SesionTablero s;
        auto t = s.Tablero();
        // Day and month both lie between 1 and 12 and differ, so 03/05 read the wrong way round is
        // still a valid date, but another one. A swap therefore changes the text compared at the
        // end instead of failing to parse.
        const QString dia = s.Valor("SELECT date(Fecha) FROM Servicios WHERE Empresa = 'ZOL' AND Estado = 'AC' "
                                    "AND Recorrido IS NOT NULL AND CAST(strftime('%d', Fecha) AS INT) BETWEEN 2 AND 12 "
                                    "AND CAST(strftime('%d', Fecha) AS INT) <> CAST(strftime('%m', Fecha) AS INT) "
                                    "ORDER BY Fecha LIMIT 1");
        t->Te_fec_desde->SetFecha(QDate::fromString(dia, Qt::ISODate));
        t->TE_fec_hasta->SetFecha(QDate::fromString(dia, Qt::ISODate));
        t->BuscarServicios();
        int fila = -1;
        // Unlike vaSpread, this grid counts its rows from 0. The loop ends at the first row in
        // state AC.
        for (int f = 0; f < t->dxDBGrid1->CantidadFilas() && fila < 0; ++f)
            if (t->dxDBGrid1->Valor(f, "HD_Est").value_or(QString()) == u"AC")
                fila = f;
        QVERIFY(fila >= 0);
        t->dxDBGrid1->EnfocarFilaDatos(fila);
        const QString salida = t->dxDBGrid1->Valor(fila, "HD_FechaServicio").value_or(QString());
        t->InformeOcupacionParadas();
        const auto& a = VentanaPendiente::Aperturas();
        QCOMPARE(a.size(), 1);
        QCOMPARE(a[0].Clase, "frmServiciosParadasOcupacion");
        // The board's text is day first. left(16) keeps exactly dd/MM/yyyy HH:mm, because
        // fromString gives an invalid date when characters are left over.
        const QDateTime leida = QDateTime::fromString(salida.left(16), "dd/MM/yyyy HH:mm");
        QVERIFY2(leida.isValid(), qPrintable(salida));
        QCOMPARE(a[0].Propiedades[2].second.toString(), leida.toString("MM/dd/yyyy HH:mm"));
    }
};

ZOLM_PRUEBA(PruebaOcupacionParadas)

#include "tst_OcupacionParadas.moc"
