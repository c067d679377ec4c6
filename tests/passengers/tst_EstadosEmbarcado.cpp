// The state of a row of the boarded list from its status cells, first rule
// first, and what the list shows for it: colours, the boarded mark, the
// seat-release box, the count.
#include "Pruebas.h"

#include <QLabel>

#include "AplicacionGuionada.h"
#include "passengers/boarding/EstadoFilaEmbarcado.h"
#include "passengers/boarding/frmBoletosEmbarcados.h"
#include "platform/vaSpread.h"
#include "ui/NEEDED1.h"

namespace {

using C = frmBoletosEmbarcados::C;

// A window whose design answered only its column set: an empty list to put rows in.
struct VentanaVacia {
    // Members are built in declaration order and destroyed in reverse, so g must stay above v for
    // the window to live wholly within its application's lifetime.
    AplicacionGuionada g;
    frmBoletosEmbarcados v;
    // The order matters: the application pointer and the one queued answer have to be in place
    // before Cargar runs.
    VentanaVacia()
    {
        NEEDED1::Aplicacion = &g.app;
        Pruebas::ConjuntoGuion columnas;
        columnas.columnas = {Col("Columna"), Col("Visible", Db::SqlTipo::INTEGER)};
        g.odbc.Responder(columnas);
        v.Empresa = "ZOL";
        v.Servicio = "1001";
        v.Fecha = "12/16/2026 22:30";
        // The result is dropped because the tests need just the columns; they add their own rows
        // afterwards.
        [[maybe_unused]] const bool cargada = v.Cargar();
    }
    // This body runs before the members are destroyed, so the shared pointer is already null while
    // v and then g go, and the next test starts without a stale one.
    ~VentanaVacia() { NEEDED1::Aplicacion = nullptr; }

    // A row with the status cells given as "Columna=valor" pairs.
    int Fila(const QStringList& celdas)
    {
        vaSpread* grd = v.grdEmbarcados;
        const int fila = grd->MaxRows() + 1;
        grd->SetMaxRows(fila);
        for (const QString& celda : celdas) {
            // "Remota=1" splits into heading "Remota" and value "1". Each pair needs its '=',
            // since par[1] is read without a check.
            const QStringList par = celda.split(u'=');
            grd->SetText(Columna(par[0]), fila, par[1]);
        }
        return fila;
    }
    // Headings sit in row 0 and columns count from 1. The match is exact and the first one wins;
    // -1 means no such heading, so a pair given to Fila must spell its heading as the list does.
    int Columna(const QString& encabezado) const
    {
        for (int c = 1; c <= v.grdEmbarcados->MaxCols(); ++c)
            if (v.grdEmbarcados->GetText(c, 0) == encabezado)
                return c;
        return -1;
    }
};

} // namespace

// Qt Test runs a slot once for each row that the slot of the same name ending in _data adds.
class PruebaEstadosEmbarcado : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void elEstadoSigueLaPrimeraReglaQueCumple_data()
    {
        QTest::addColumn<QString>("celdas");  // EsAbono Existente Remota IVM HD_Ingresar Anulado Devuelto Inexistente Vendido
        QTest::addColumn<int>("estado");
        QTest::newRow("venta remota") << "0 0 1 0 0 0 0 0 1" << 1;
        QTest::newRow("venta local") << "0 0 0 0 0 0 0 0 1" << 2;
        QTest::newRow("IVM") << "0 0 0 1 0 0 0 0 1" << 3;
        // With every cell set the answer is still 4, so Existente is tested ahead of the sale,
        // cancel and return rules.
        QTest::newRow("cupón ya embarcado antes que todo") << "1 1 2 1 1 1 1 1 1" << 4;
        QTest::newRow("remota duplicada") << "0 1 1 0 0 0 0 0 1" << 4;
        QTest::newRow("local duplicada") << "0 1 0 0 0 0 0 0 1" << 4;
        QTest::newRow("IVM duplicada") << "0 1 0 1 0 1 0 0 1" << 4;
        QTest::newRow("a vender en el embarque") << "0 0 2 0 0 0 0 0 0" << 5;
        // Remota holds more than a flag: 2 with Anulado 1 gives 5, while 1 with Anulado 1 in a
        // sold row gives 6.
        QTest::newRow("Remota 2 gana a anulado") << "0 0 2 0 0 1 0 0 0" << 5;
        QTest::newRow("remota ingresada que no es otra cosa") << "0 0 1 0 1 0 0 0 0" << 5;
        QTest::newRow("ingresada sin vender") << "0 0 0 0 1 0 0 0 0" << 5;
        QTest::newRow("sin nada") << "0 0 0 0 0 0 0 0 0" << 5;
        // Nine blanks reach the test as nine empty cells and must give the same 5 as nine zeros.
        QTest::newRow("celdas vacías") << "         " << 5;
        QTest::newRow("anulada remota") << "0 0 1 0 0 1 0 0 1" << 6;
        QTest::newRow("IVM anulada") << "0 0 0 1 0 1 0 0 1" << 6;
        QTest::newRow("devuelta") << "0 0 0 0 0 0 1 0 1" << 7;
        QTest::newRow("IVM devuelta") << "0 0 0 1 0 0 1 0 1" << 7;
        QTest::newRow("vendida a bordo") << "0 0 0 0 1 0 0 0 1" << 8;
        // IVM alone gives 3, but with HD_Ingresar also 1 the row gets 8, as a row without IVM
        // does.
        QTest::newRow("IVM ingresada va a las reglas generales") << "0 0 0 1 1 0 0 0 1" << 8;
        QTest::newRow("inexistente ingresada") << "0 0 0 0 1 0 0 1 0" << 8;
        // The last but one cell decides here: the same row with Inexistente 0 gives 5 above, and
        // with 1 it gives 8.
        QTest::newRow("remota ingresada inexistente") << "0 0 1 0 1 0 0 1 0" << 8;
        QTest::newRow("inexistente") << "0 0 0 0 0 0 0 1 0" << 9;
        QTest::newRow("con blancos alrededor") << " 0  0  1  0  0  0  0  0  1 " << 1;
    }
    void elEstadoSigueLaPrimeraReglaQueCumple()
    {
        QFETCH(QString, celdas);
        QFETCH(int, estado);
        QStringList v;
        // Splitting an empty string yields one part, not nine, so the blank case builds its cells
        // by hand.
        if (celdas.trimmed().isEmpty())
            v = QStringList(9, QString());
        else
            v = celdas.simplified().split(u' ');
        // A failed compare leaves the test, which keeps the indexes up to v[8] below in range.
        QCOMPARE(v.size(), 9);
        // The cells are filled by position, so the order in the data strings must follow the order
        // of the struct's fields.
        const CeldasEstadoFila c{v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]};
        QCOMPARE(int(EstadosEmbarcado::Estado(c)), estado);
    }

    void cadaEstadoSeVeConSusColoresYBloqueos()
    {
        VentanaVacia w;
        frmBoletosEmbarcados& v = w.v;
        // Three of these five rows carry Embarcado=1 (remota, inexistente and vendidaABordo),
        // which is where the count of 3 at the end comes from.
        const int remota = w.Fila({"Boleto=1", "Remota=1", "Vendido=1", "Embarcado=1", "Anulado=0", "Devuelto=0"});
        const int anulada = w.Fila({"Boleto=2", "Remota=1", "Anulado=1", "Devuelto=0", "Embarcado=0", "Vendido=1"});
        const int inexistente = w.Fila({"Boleto=3", "Inexistente=1", "HD_Ingresar=0", "Embarcado=1"});
        const int vendidaABordo = w.Fila({"Boleto=4", "HD_Ingresar=1", "Vendido=1", "Embarcado=1"});
        const int devuelta = w.Fila({"Boleto=5", "Devuelto=1", "Anulado=0", "Vendido=1", "Embarcado=0"});
        // Colours, locks, marks and the count are read after this call, so the rows must be
        // complete before it.
        v.FormatearGrilla();
        vaSpread* g = v.grdEmbarcados;
        const auto fondo = [&](int fila, C c) { return g->Efectivo(v.Col(c), fila).fondo; };
        const auto tinta = [&](int fila, C c) { return g->Efectivo(v.Col(c), fila).tinta; };

        QCOMPARE(fondo(remota, C::Origen), QColor(215, 255, 255));
        QCOMPARE(fondo(vendidaABordo, C::Importe), QColor(160, 192, 255));
        // The sold-on-boarding rows are found again by the legend label's colour.
        QCOMPARE(v.lblRefEmbarcadoVentaBoleto->palette().color(QPalette::Window), QColor(160, 192, 255));
        // Cancelled and returned rows are told apart by their ink, red against blue, rather than
        // by the background.
        QCOMPARE(tinta(anulada, C::Destino), QColor(255, 0, 0));
        QCOMPARE(tinta(devuelta, C::Origen), QColor(0, 0, 255));
        QCOMPARE(fondo(inexistente, C::Empresa), QColor(255, 255, 0));
        QCOMPARE(fondo(inexistente, C::Agencia), QColor(255, 255, 0));
        QVERIFY(g->Efectivo(v.Col(C::Empresa), inexistente).bloqueada);
        // The ticket number on white ands to 222 and is never edited again.
        QCOMPARE(fondo(inexistente, C::Boleto), QColor(222, 222, 222));
        QVERIFY(g->Efectivo(v.Col(C::Boleto), remota).bloqueada);
        // A sale on boarding is locked whole.
        QVERIFY(g->Efectivo(v.Col(C::Importe), vendidaABordo).bloqueada);
        // The counterpart of the check above: on an ordinary remote sale the amount stays editable
        // although the ticket number is locked.
        QVERIFY(!g->Efectivo(v.Col(C::Importe), remota).bloqueada);
        // The boarded mark, and the count of boarded rows.
        QVERIFY(!g->Efectivo(v.Col(C::BE), remota).imagen.isNull());
        QVERIFY(g->Efectivo(v.Col(C::BE), anulada).imagen.isNull());
        QCOMPARE(v.lblCantBoletos->text(), "3");
    }

    void laCasillaDeLiberarSoloEnEmbarcadosQueNoSonSeguro()
    {
        VentanaVacia w;
        frmBoletosEmbarcados& v = w.v;
        const QStringList base{"Embarcado=1", "LB=1", "Vendido=1", "Anulado=1", "Devuelto=0"};
        // The pairs are appended to a copy, so base stays unchanged for the next row.
        const int anulada = w.Fila(QStringList(base) << "Boleto=1");
        const int seguro = w.Fila(QStringList(base) << "Boleto=2" << "EsSeguro=1");
        const int sinEmbarcar = w.Fila({"Boleto=3", "Embarcado=0", "LB=1", "Vendido=1"});
        // The answer has to be set before formatting, which is when the boxes take it: true shows
        // as "1".
        v.LiberarButaca = true;
        v.FormatearGrilla();
        vaSpread* g = v.grdEmbarcados;
        QCOMPARE(g->Efectivo(v.Col(C::LB), anulada).tipo, TipoCelda::Casilla);
        QCOMPARE(v.Texto(anulada, C::LB), "1");
        QVERIFY(g->Efectivo(v.Col(C::LB), seguro).tipo != TipoCelda::Casilla);
        // The row was given LB=1, so an empty text shows that formatting clears the cell where no
        // box belongs.
        QCOMPARE(v.Texto(seguro, C::LB), "");
        QVERIFY(g->Efectivo(v.Col(C::LB), sinEmbarcar).tipo != TipoCelda::Casilla);
        // A reload shows every box with the current answer.
        v.LiberarButaca = false;
        // Formatting this one row again is enough to turn its "1" into "0".
        v.FormatearFila(anulada);
        QCOMPARE(v.Texto(anulada, C::LB), "0");
    }

    void unaListaVaciaCuentaCero()
    {
        VentanaVacia w;
        // A count left over from before makes the check meaningful: the "0" can come only from
        // FormatearGrilla, even with no rows to walk.
        w.v.lblCantBoletos->setText("7");
        w.v.FormatearGrilla();
        QCOMPARE(w.v.lblCantBoletos->text(), "0");
        // Without the design's later sets the list stays empty, the columns the company shows as they start.
        QCOMPARE(w.v.grdEmbarcados->MaxCols(), 32);
        QVERIFY(!w.v.grdEmbarcados->ColHidden(w.v.Col(C::Empresa)));
        QVERIFY(w.v.grdEmbarcados->ColHidden(w.v.Col(C::Abono)));
        QVERIFY(w.v.grdEmbarcados->ColHidden(w.v.Col(C::Embarcado)));
    }
};
ZOLM_PRUEBA(PruebaEstadosEmbarcado)

#include "tst_EstadosEmbarcado.moc"
