// The extra service: its batch of temporary rows, the creation against the
// embedded server, the distance request and the refused stock seats.

#include <QCheckBox>
#include <QComboBox>
#include <QInputDialog>

#include "OperacionesDePrueba.h"
#include "Pruebas.h"
#include "services/derivados/FrmServicioAdicional2.h"

namespace {
namespace tst_AdicionalInterno {

struct Fuente {
    // The departure as the board hands it to the window (day first) and as a call's argument.
    QString Id, Codigo, Salida, Clave;
};

// A demo service of journey 117 (four stops) in a few days, without stock.
Fuente Elegir(SesionOperaciones& s)
{
    const QString id = s.Valor("SELECT min(ServicioId) FROM Servicios WHERE Empresa = 'RPA' AND Recorrido = 117 AND Estado = 'AC'"
                               " AND Fecha > " + Pruebas::AhoraSql(2));
    s.Sql("DELETE FROM ServiciosStock WHERE ServicioId = " + id + "; DELETE FROM ServiciosStockHistoria WHERE ServicioId = "
          + id + "; UPDATE ServiciosButacas SET AgenciaStock = NULL WHERE ServicioId = " + id);
    return {id, s.Valor("SELECT Servicio FROM Servicios WHERE ServicioId = " + id),
            s.Valor("SELECT strftime('%d/%m/%Y %H:%M', Fecha) FROM Servicios WHERE ServicioId = " + id),
            s.Valor("SELECT strftime('%m/%d/%Y %H:%M', Fecha) FROM Servicios WHERE ServicioId = " + id)};
}

std::unique_ptr<FrmServicioAdicional2> Abrir(SesionOperaciones& s, const Fuente& f)
{
    auto v = std::make_unique<FrmServicioAdicional2>();
    v->Fijar("apl", QVariant::fromValue(static_cast<QObject*>(&s.app)))
        .Fijar("Empresa", "RPA")
        .Fijar("Servicio", f.Codigo)
        .Fijar("Fecha", f.Salida)
        .Fijar("PermisoModificarClase", false);
    v->Design();
    // One day later, so the departure is not the source's.
    v->txtFecha->SetFecha(v->txtFecha->Fecha().addDays(1));
    return v;
}

void Marcar(vaSpread* g, int fila, bool si) { FuncionesVarias::GrillaDatoAsignar(g, "Sel", fila, si ? "1" : "0"); }

// The journey rows of a batch text, as "ordinal stop time".
QStringList FilasDeRecorrido(const QString& lote)
{
    QStringList r;
    static const QRegularExpression fila("Recorridos_Items_Tmp_Alta2 \\('(\\d+)', '(\\d+)', '(\\d+)', '0', '[-\\d]*'\\)");
    for (auto it = fila.globalMatch(lote); it.hasNext();) {
        const auto m = it.next();
        r << m.captured(1) + ' ' + m.captured(3);
    }
    return r;
}

} // namespace tst_AdicionalInterno
} // namespace

class PruebaAdicional : public QObject {
    Q_OBJECT
private slots:
    void elLoteJuntaLosTiemposDeLasParadasSinMarcar_data()
    {
        QTest::addColumn<QList<int>>("marcadas");
        QTest::addColumn<QStringList>("filas");
        QTest::newRow("1, 3 y 4") << QList<int>{1, 3, 4} << QStringList{"1 0", "2 30", "3 30"};
        QTest::newRow("1, 2 y 4") << QList<int>{1, 2, 4} << QStringList{"1 0", "2 10", "3 50"};
        QTest::newRow("una sola") << QList<int>{2} << QStringList{};
    }
    void elLoteJuntaLosTiemposDeLasParadasSinMarcar()
    {
        QFETCH(QList<int>, marcadas);
        QFETCH(QStringList, filas);
        SesionOperaciones s;
        auto v = tst_AdicionalInterno::Abrir(s, tst_AdicionalInterno::Elegir(s));
        QCOMPARE(v->griParadas->MaxRows(), 4);
        QCOMPARE(FuncionesVarias::GrillaDatoLeer(v->griParadas, "Sel", 1).value(), QString("1"));
        for (int f = 1; f <= 4; ++f) {
            FuncionesVarias::GrillaDatoAsignar(v->griParadas, "Tiempo", f, QString::number((f - 1) * 10));
            tst_AdicionalInterno::Marcar(v->griParadas, f, marcadas.contains(f));
        }
        const QString lote = v->ArmarLote("SEM").Sql();
        QCOMPARE(tst_AdicionalInterno::FilasDeRecorrido(lote), filas);
        if (filas.isEmpty()) {
            QVERIFY(lote.isEmpty());
            return;
        }
        // The batch starts from empty temporary rows and ends with the creation call.
        QVERIFY(lote.startsWith("{Call Temporales_Limpiar} {Call Recorridos_Items_Tmp_Alta2 "));
        QVERIFY(lote.contains("{Call Servicios_Adicional_Crear20 ('RPA', "));
        QVERIFY(lote.endsWith(", 'SEM')}"));
    }

    void creaElServicioConSusParadas()
    {
        SesionOperaciones s;
        const auto f = tst_AdicionalInterno::Elegir(s);
        auto v = tst_AdicionalInterno::Abrir(s, f);
        tst_AdicionalInterno::Marcar(v->griParadas, 2, false);
        v->cmdCrear->click();
        const QString nuevo = "A" + f.Codigo.mid(1);
        QVERIFY2(v->Leer("Exito").toBool(), qPrintable(Pruebas::TextosMostrados().join('|')));
        QCOMPARE(Pruebas::TextosMostrados().last(), "Servicio adicional creado con el codigo: " + nuevo);
        const QString id = s.Valor("SELECT ServicioId FROM Servicios WHERE Empresa = 'RPA' AND Servicio = '" + nuevo + "'");
        QCOMPARE(s.Valor("SELECT group_concat(Parada, ' ') FROM (SELECT Parada FROM ServiciosParadasHorarios WHERE ServicioId = " + id
                         + " ORDER BY Orden)"),
                 s.Valor("SELECT group_concat(Parada, ' ') FROM (SELECT Parada FROM ServiciosParadasHorarios WHERE ServicioId = " + f.Id
                         + " AND Orden <> 2 ORDER BY Orden)"));
        QCOMPARE(s.Valor("SELECT Distribucion = (SELECT Distribucion FROM Servicios WHERE ServicioId = " + f.Id
                         + ") FROM Servicios WHERE ServicioId = " + id),
                 QString("1"));
        QCOMPARE(s.Valor("SELECT count(*) FROM ServiciosFormasPago WHERE ServicioId = " + id + " AND Forma = 'EFEC'"), QString("1"));
    }

    void laDistanciaPedidaSeReintentaSinDuplicar()
    {
        SesionOperaciones s;
        const auto f = tst_AdicionalInterno::Elegir(s);
        // No journey knows the kilometres of this one.
        s.Sql("UPDATE RecorridosHorarios SET Kms = 0 WHERE Recorrido IN (117, 118)");
        auto v = tst_AdicionalInterno::Abrir(s, f);
        tst_AdicionalInterno::Marcar(v->griParadas, 3, false);
        Plataforma::GanchoModal::Guionar("InputBox", [](QWidget* w) {
            auto* caja = static_cast<QInputDialog*>(w);
            caja->setTextValue("400");
            caja->accept();
        });
        Plataforma::GanchoMensajes::Responder(vb::vbOK);    // the server's text
        Plataforma::GanchoMensajes::Responder(vb::vbYes);   // the distance confirmed
        s.LimpiarRegistro();
        v->cmdCrear->click();
        QVERIFY2(v->Leer("Exito").toBool(), qPrintable(Pruebas::TextosMostrados().join('|')));
        QCOMPARE(s.Llamadas("Servicios_Adicional_Crear20").size(), 2);
        QCOMPARE(s.Llamadas("Distancias_Alta").size(), 1);
        QVERIFY(s.Llamadas("Distancias_Alta").first().contains("'400')"));
        const QString id = s.Valor("SELECT ServicioId FROM Servicios WHERE Empresa = 'RPA' AND Servicio = 'A" + f.Codigo.mid(1) + "'");
        QCOMPARE(s.Valor("SELECT count(*) FROM ServiciosParadasHorarios WHERE ServicioId = " + id), QString("3"));
        QCOMPARE(s.Valor("SELECT count(*) FROM ServiciosFormasPago WHERE ServicioId = " + id),
                 s.Valor("SELECT count(*) FROM FormasPago WHERE Empresa = 'RPA'"));
    }

    // The stock list is the stock window's: the seats marked for an agency
    // and the counts held per agency, each over its section; released stock
    // is not listed.
    void elStockEsElDeLaVentanaDeStock()
    {
        SesionOperaciones s;
        const auto f = tst_AdicionalInterno::Elegir(s);
        s.Sql("INSERT INTO ServiciosStock (ServicioId, Agencia, Butacas) VALUES (" + f.Id + ", 'TAN002', 3);"
              "INSERT OR REPLACE INTO ServiciosButacas (ServicioId, Butaca, AgenciaStock) VALUES (" + f.Id + ", 5, 'BBL001');"
              "INSERT INTO ServiciosStockHistoria (ServicioId, Agencia, Butaca, OrdenDesde, Usuario, Alta, Baja) VALUES ("
              + f.Id + ", 'TAN002', 30, 1, 'SUPERV', " + Pruebas::AhoraSql(-5) + ", " + Pruebas::AhoraSql(-1) + ")");
        auto v = tst_AdicionalInterno::Abrir(s, f);
        QCOMPARE(v->grdStock->MaxRows(), 4);
        // The stock window counts the same seats.
        int enVentana = 0;
        QVERIFY(s.app.ConsultarSQL(
            Llamada(QStringLiteral("Servicios_Stock_Age_Grilla")).Texto("RPA").Texto(f.Codigo).Texto(f.Clave)));
        s.app.MoveFirst();
        for (int i = 1; i <= s.app.cantidad(); ++i, s.app.MoveNext())
            enVentana += s.app.Campo(QStringLiteral("Butacas")).toInt();
        QCOMPARE(enVentana, 4);
        // Each over the whole journey: the first and last stops of the stop list.
        const QString primera = FuncionesVarias::GrillaDatoLeer(v->griParadas, "Codigo", 1).value().trimmed();
        const QString ultima =
            FuncionesVarias::GrillaDatoLeer(v->griParadas, "Codigo", v->griParadas->MaxRows()).value().trimmed();
        QStringList agencias;
        for (int f = 1; f <= v->grdStock->MaxRows(); ++f) {
            QCOMPARE(FuncionesVarias::GrillaDatoLeer(v->grdStock, "Origen", f).value().trimmed(), primera);
            QCOMPARE(FuncionesVarias::GrillaDatoLeer(v->grdStock, "Destino", f).value().trimmed(), ultima);
            agencias << FuncionesVarias::GrillaDatoLeer(v->grdStock, "Agencia", f).value().trimmed();
        }
        QCOMPARE(agencias.count("TAN002"), 3);
        QCOMPARE(agencias.count("BBL001"), 1);
        // All of them can be copied.
        Pruebas::LimpiarGanchos();
        v->chkCopiarStock->setChecked(true);
        v->AplicarCopiarStock();
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
        for (int f = 1; f <= v->grdStock->MaxRows(); ++f)
            QCOMPARE(FuncionesVarias::GrillaDatoLeer(v->grdStock, "Sel", f).value(), QString("1"));
    }

    void lasButacasRechazadasQuedanMarcadas()
    {
        SesionOperaciones s;
        const auto f = tst_AdicionalInterno::Elegir(s);
        s.Sql("INSERT OR REPLACE INTO ServiciosButacas (ServicioId, Butaca, AgenciaStock) VALUES (" + f.Id + ", 3, 'RET001'), (" + f.Id
              + ", 99, 'RET001')");
        auto v = tst_AdicionalInterno::Abrir(s, f);
        QCOMPARE(v->grdStock->MaxRows(), 2);
        v->chkCopiarStock->setChecked(true);
        v->AplicarCopiarStock();
        QCOMPARE(FuncionesVarias::GrillaDatoLeer(v->grdStock, "Sel", 2).value(), QString("1"));
        v->cmdCrear->click();
        QVERIFY(!v->Leer("Exito").toBool());
        QString nombre = "Asiento";
        const int c = FuncionesVarias::GrillaBuscarColumna(v->grdStock, nombre);
        QCOMPARE(v->grdStock->GetText(c, 2).trimmed(), QString("99"));
        QVERIFY(v->grdStock->Efectivo(c, 2).fuente.bold());
        QCOMPARE(v->grdStock->Efectivo(c, 2).fondo, QColor(255, 0, 0));
        QVERIFY(!v->grdStock->Efectivo(c, 1).fuente.bold());
        QCOMPARE(s.Valor("SELECT count(*) FROM Servicios WHERE Servicio = 'A" + f.Codigo.mid(1) + "'"), QString("0"));
        // Unticking a stop that ends a ticked stocked section is refused.
        Pruebas::LimpiarGanchos();
        tst_AdicionalInterno::Marcar(v->griParadas, 1, false);
        v->ReglaParada(1);
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"No es posible desactivar. Existe stock seleccionado para esta parada"});
        QCOMPARE(FuncionesVarias::GrillaDatoLeer(v->griParadas, "Sel", 1).value(), QString("1"));
    }
};

ZOLM_PRUEBA(PruebaAdicional)
#include "tst_Adicional.moc"
