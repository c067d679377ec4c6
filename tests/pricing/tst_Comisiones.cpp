// The commission marks of a dated service: the rows the save sends (changed
// or marked), the recorded change, a refused save that keeps the window
// open, and the history of a service and of a model.
#include <QLineEdit>
#include <QPushButton>

#include "PreciosDePrueba.h"
#include "pricing/comisiones/frmServiciosComisionAgencias.h"
#include "pricing/comisiones/frmServiciosComisionAgenciasHist.h"

namespace {
namespace tst_ComisionesInterno {

// A demo service: its id, code, departure as the board's grid holds it (day
// first) and as the calls carry it (month first).
struct Servicio {
    QString id, codigo, fecha, mesPrimero;
};

// The first active ZOL service of the demo with every agency's mark set to 0
// but the first agency's, set to 1.
Servicio ConMarcasUnoCeroCero(PreciosDePrueba& p)
{
    Servicio s;
    s.id = p.Valor(QStringLiteral("SELECT ServicioId FROM Servicios WHERE Empresa = 'ZOL' AND Estado = 'AC' AND "
                                  "Recorrido = 101 ORDER BY Fecha LIMIT 1"));
    s.codigo = p.Valor(QStringLiteral("SELECT Servicio FROM Servicios WHERE ServicioId = ") + s.id);
    s.fecha = p.Valor(QStringLiteral("SELECT strftime('%d/%m/%Y %H:%M', Fecha) FROM Servicios WHERE ServicioId = ") + s.id);
    s.mesPrimero = p.Valor(QStringLiteral("SELECT strftime('%m/%d/%Y %H:%M', Fecha) FROM Servicios WHERE ServicioId = ") + s.id);
    p.Sql(QString("INSERT OR REPLACE INTO Agencias_Empresas_Servicios (ServicioId, Agencia, Comision, Usuario, Fecha) "
                         "SELECT %1, ae.Agencia, 0, 'SUPERV', " + Pruebas::AhoraSql() + " FROM Agencias_Empresas ae WHERE ae.Empresa = 'ZOL'")
              .arg(s.id));
    p.Sql(QStringLiteral("UPDATE Agencias_Empresas_Servicios SET Comision = 1 WHERE ServicioId = %1 AND Agencia = "
                         "(SELECT min(ae.Agencia) FROM Agencias_Empresas ae JOIN Agencias a ON a.Agencia = ae.Agencia "
                         "WHERE ae.Empresa = 'ZOL' AND a.Activa = 'S')")
              .arg(s.id));
    return s;
}

QString Marca(const PreciosDePrueba& p, const Servicio& s, const QString& agencia)
{
    return p.Valor(QStringLiteral("SELECT Comision FROM Agencias_Empresas_Servicios WHERE ServicioId = %1 AND Agencia = '%2'")
                       .arg(s.id, agencia));
}

frmServiciosComisionAgencias* Ventana(const Servicio& s, QWidget* padre)
{
    auto* v = new frmServiciosComisionAgencias(padre);
    v->Empresa = QStringLiteral("ZOL");
    v->Servicio = s.codigo;
    v->Fecha = s.fecha;
    v->FechaDMA = s.fecha;
    return v;
}

} // namespace tst_ComisionesInterno
} // namespace

class PruebaComisiones : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void seEnvianLasFilasCambiadasOMarcadasYSeRegistraElCambio()
    {
        namespace I = tst_ComisionesInterno;
        PreciosDePrueba p;
        const I::Servicio s = I::ConMarcasUnoCeroCero(p);
        const int cambiosAntes = p.Valor("SELECT count(*) FROM Agencias_Empresas_Hist").toInt();
        frmServiciosComisionAgencias* v = I::Ventana(s, &p.llamador);
        QStringList agencias;
        QList<int> filas;
        QList<LlamadaEnviada> llamadas;
        bool visible = true;
        const QString codigo = s.codigo;
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmServiciosComisionAgencias"), [&](QWidget*) {
            vaSpread* g = v->grdAgencias;
            QCOMPARE(v->txtEmpresa->text(), QStringLiteral("ZOL"));
            QCOMPARE(v->txtModelo->text(), codigo);
            QCOMPARE(v->txtFecha->text(), v->FechaDMA);
            QVERIFY(g->MaxRows() >= 3);
            for (int f = 1; f <= g->MaxRows(); ++f)
                agencias << Celda(g, "Codigo", f).trimmed();
            QCOMPARE(Celda(g, "Comision", 1), QStringLiteral("1"));
            QCOMPARE(Celda(g, "Comision", 2), QStringLiteral("0"));
            // Unchanged, only the marked row goes.
            QCOMPARE(v->FilasAEnviar(), QList<int>{1});
            // 1, 0, 0 becomes 0, 0, 1: rows 1 and 3.
            QString comision = QStringLiteral("Comision");
            const int col = FuncionesVarias::GrillaBuscarColumna(g, comision);
            g->SetText(col, 1, QStringLiteral("0"));
            g->SetText(col, 3, QStringLiteral("1"));
            filas = v->FilasAEnviar();
            p.odbc.Textos.clear();
            v->cmdAceptar->click();
            llamadas = p.Llamadas();
            visible = v->isVisible();
        });
        Plataforma::MostrarModal(v);
        QCOMPARE(filas, (QList<int>{1, 3}));
        QVERIFY(!visible);
        QVERIFY(v->Exito);
        QCOMPARE(llamadas.size(), 4);
        QCOMPARE(llamadas[0].procedimiento, QStringLiteral("Agencias_Empresas_Servicios_Tmp_Del"));
        QCOMPARE(llamadas[1].argumentos, (QStringList{"ZOL", agencias[0], s.codigo, s.mesPrimero, "1", "0", "SUPERV"}));
        QCOMPARE(llamadas[2].argumentos, (QStringList{"ZOL", agencias[2], s.codigo, s.mesPrimero, "0", "1", "SUPERV"}));
        QCOMPARE(llamadas[3].procedimiento, QStringLiteral("Agencias_Empresas_Servicios_Ins"));
        QCOMPARE(llamadas[3].argumentos, (QStringList{"ZOL", s.codigo, s.mesPrimero, "SUPERV"}));
        QCOMPARE(I::Marca(p, s, agencias[0]), QStringLiteral("0"));
        QCOMPARE(I::Marca(p, s, agencias[1]), QStringLiteral("0"));
        QCOMPARE(I::Marca(p, s, agencias[2]), QStringLiteral("1"));
        QCOMPARE(p.Valor("SELECT count(*) FROM Agencias_Empresas_Hist").toInt(), cambiosAntes + 1);
        QCOMPARE(p.Valor("SELECT group_concat(Agencia || ':' || ValorAnt || '>' || Valor, ' ') FROM (SELECT * FROM "
                         "Agencias_Empresas_HistDet WHERE Id = (SELECT max(Id) FROM Agencias_Empresas_Hist) ORDER BY Agencia)"),
                 agencias[0] + ":1>0 " + agencias[2] + ":0>1");
        delete v;

        // The service's history shows that change first, with its two agencies.
        frmServiciosComisionAgenciasHist h;
        h.Empresa = QStringLiteral("ZOL");
        h.Servicio = s.codigo;
        h.Fecha = s.mesPrimero;
        h.Tipo = QStringLiteral("SE");
        QVERIFY(h.Cargar());
        QVERIFY(h.grdCabeceras->MaxRows() >= 1);
        QCOMPARE(Celda(h.grdCabeceras, "Usuario", 1).trimmed(), QStringLiteral("SUPERV"));
        QCOMPARE(h.grdDetalles->MaxRows(), 2);
    }

    void unaGrabacionRechazadaDejaLaVentanaAbierta()
    {
        namespace I = tst_ComisionesInterno;
        PreciosDePrueba p;
        p.app.Usuario = QStringLiteral("NADIE");
        const I::Servicio s = I::ConMarcasUnoCeroCero(p);
        frmServiciosComisionAgencias* v = I::Ventana(s, &p.llamador);
        bool visible = false;
        QString agencia;
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmServiciosComisionAgencias"), [&](QWidget*) {
            vaSpread* g = v->grdAgencias;
            agencia = Celda(g, "Codigo", 2).trimmed();
            QString comision = QStringLiteral("Comision");
            g->SetText(FuncionesVarias::GrillaBuscarColumna(g, comision), 2, QStringLiteral("1"));
            v->cmdAceptar->click();
            visible = v->isVisible();
            v->cmdCancelar->click();
        });
        Plataforma::MostrarModal(v);
        QVERIFY(visible);
        QVERIFY(!v->Exito);
        QCOMPARE(Pruebas::TextosMostrados(),
                 QStringList{QStringLiteral("No posee permisos para asignar comisiones a las agencias")});
        QCOMPARE(I::Marca(p, s, agencia), QStringLiteral("0"));
        delete v;
    }

    void elHistorialDeUnModeloMuestraSusCambios()
    {
        PreciosDePrueba p;
        const QString modelo = p.Valor(QStringLiteral(
            "SELECT h.Modelo FROM Agencias_Empresas_Hist h WHERE h.Empresa = 'ZOL' AND h.Modelo IS NOT NULL AND EXISTS "
            "(SELECT 1 FROM Agencias_Empresas_HistDet d WHERE d.Id = h.Id) ORDER BY h.Id LIMIT 1"));
        QVERIFY2(!modelo.isEmpty(), "The demo has no ZOL commission change with its details");
        const QString detalles = p.Valor(QStringLiteral(
            "SELECT count(*) FROM Agencias_Empresas_HistDet WHERE Id = (SELECT max(Id) FROM Agencias_Empresas_Hist WHERE "
            "Empresa = 'ZOL' AND Modelo = '%1')").arg(modelo));
        frmServiciosComisionAgenciasHist h;
        h.Empresa = QStringLiteral("ZOL");
        h.Servicio = modelo;
        h.Tipo = QStringLiteral("MO");
        QVERIFY(h.Cargar());
        QVERIFY(h.grdCabeceras->MaxRows() >= 1);
        QCOMPARE(QString::number(h.grdDetalles->MaxRows()), detalles);
        const QList<LlamadaEnviada> l = p.Llamadas(QStringLiteral("Agencias_Empresas_ModelosHist_Grilla"));
        QCOMPARE(l.size(), 1);
        QCOMPARE(l[0].argumentos, (QStringList{"ZOL", modelo}));
        QVERIFY(p.Llamadas(QStringLiteral("Agencias_Empresas_ServiciosHist_Grilla")).isEmpty());
    }
};

ZOLM_PRUEBA(PruebaComisiones)

#include "tst_Comisiones.moc"
