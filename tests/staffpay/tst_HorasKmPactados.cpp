// The agreed hours and kilometres against a fresh demo database: the table
// of a company's stop pairs with its marks and save, the add dialog (its
// checks, and an insert that fails part-way), and the choice of agreed
// values for a new service, whose failed save says no success.
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "ConceptosDePrueba.h"
#include "Pruebas.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/fpDoubleSingle.h"
#include "platform/fpText.h"
#include "staffpay/conceptos/frmEmpresasHorasKilometrosPactados.h"
#include "staffpay/conceptos/frmEmpresasHorasKmPactadosAlta.h"
#include "staffpay/conceptos/frmServiciosHorasKmPactadosSeleccionar.h"

using ConceptosDePrueba::Sesion;
using Tabla = frmEmpresasHorasKilometrosPactados;
using Selector = frmServiciosHorasKmPactadosSeleccionar;

class PruebaHorasKmPactados : public QObject {
    Q_OBJECT

    // A ZOL service whose journey's ends have agreed values.
    static QString ServicioConPactados(const Sesion& s)
    {
        return s.Valor(QStringLiteral(
            "SELECT s.ServicioId FROM Servicios s WHERE s.Empresa = 'ZOL' AND s.Estado = 'AC' AND EXISTS ("
            " SELECT 1 FROM Empresas_Paradas_Horas_Pactadas h WHERE h.EmpresaId = 1 AND h.Anulado = 0"
            "  AND h.ParadaOrigen = (SELECT Parada FROM RecorridosParadas WHERE Recorrido = s.Recorrido ORDER BY Orden LIMIT 1)"
            "  AND h.ParadaDestino = (SELECT Parada FROM RecorridosParadas WHERE Recorrido = s.Recorrido ORDER BY Orden DESC LIMIT 1))"
            " ORDER BY s.Fecha LIMIT 1"));
    }
    static void Elegir(QComboBox* combo, const QString& texto)
    {
        combo->setCurrentIndex(combo->findText(texto, Qt::MatchStartsWith));
        QVERIFY(combo->currentIndex() >= 0);
    }

private slots:
    void tablaBuscaMarcaYGraba()
    {
        Sesion s;
        Tabla w;
        w.Empresa = QStringLiteral("ZOL Zolm Bus");
        w.Cargar();
        QVERIFY(w.UsuarioId > 0);
        QCOMPARE(w.cmbEmpresas->currentText(), QStringLiteral("ZOL Zolm Bus"));
        w.Buscar();
        const QString horas = s.Valor(QStringLiteral("SELECT count(*) FROM Empresas_Paradas_Horas_Pactadas WHERE EmpresaId = 1"));
        QCOMPARE(QString::number(w.grdHorasPactadas->MaxRows()), horas);
        QVERIFY(w.grdKmPactados->MaxRows() > 0);
        w.cmdAceptar->click();
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("No hay modificaciones para guardar"));
        // A user's change marks the row; the save sends its comment and mark.
        const int cAnulado = Tabla::Columna(w.grdHorasPactadas, "Anulado"), cComentario = Tabla::Columna(w.grdHorasPactadas, "Comentario");
        const QString id = w.grdHorasPactadas->GetText(Tabla::Columna(w.grdHorasPactadas, "Id"), 1).trimmed();
        w.grdHorasPactadas->SetText(cAnulado, 1, QStringLiteral("1"));
        w.grdHorasPactadas->SetText(cComentario, 1, QStringLiteral("Reemplazado por el de O'Higgins"));
        emit w.grdHorasPactadas->Change(cComentario, 1);
        QVERIFY(w.HayMarcadas());
        // Pending changes and a search: Cancel leaves everything.
        Plataforma::GanchoMensajes::Responder(vb::vbCancel);
        w.Buscar();
        QVERIFY(w.HayMarcadas());
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        w.Aceptar();
        QCOMPARE(s.Valor(QStringLiteral("SELECT Anulado || Comentario FROM Empresas_Paradas_Horas_Pactadas WHERE Id = ") + id),
                 QStringLiteral("1Reemplazado por el de O'Higgins"));
        // Changing the company empties both grids.
        Elegir(w.cmbEmpresas, QStringLiteral("RPA"));
        QCOMPARE(w.grdHorasPactadas->MaxRows() + w.grdKmPactados->MaxRows(), 0);
    }

    void guardadoRechazadoDejaLaVentanaConSusMarcas()
    {
        Sesion s(QStringLiteral("DESPACH"));
        s.QuitarDerecho(QStringLiteral("DESPACH"), QStringLiteral("Horas / Km Pactados por Tramo"));
        Tabla w;
        w.Empresa = QStringLiteral("ZOL");
        w.show();
        w.Buscar();
        const int cComentario = Tabla::Columna(w.grdKmPactados, "Comentario");
        w.grdKmPactados->SetText(cComentario, 1, QStringLiteral("Otro"));
        emit w.grdKmPactados->Change(cComentario, 1);
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        w.Aceptar();
        QVERIFY(w.isVisible());
        QVERIFY(w.HayMarcadas());
        QVERIFY(Pruebas::TextosMostrados().last().startsWith(QStringLiteral("No tiene permiso para modificar las Horas y Kilometros Pactados")));
        QCOMPARE(s.Valor(QStringLiteral("SELECT count(*) FROM Empresas_Paradas_Km_Pactados WHERE Comentario = 'Otro'")), QStringLiteral("0"));
        w.hide();
    }

    void altaValida_data()
    {
        QTest::addColumn<bool>("origen");
        QTest::addColumn<bool>("destino");
        QTest::addColumn<double>("horas");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("sin origen") << false << true << 2.0 << "Debe seleccionar una parada de origen";
        QTest::newRow("sin destino") << true << false << 2.0 << "Debe seleccionar una parada de destino";
        QTest::newRow("sin valores") << true << true << 0.0 << "Se debe seleccionar un valor valido para horas o Km pactados";
    }
    void altaValida()
    {
        QFETCH(bool, origen);
        QFETCH(bool, destino);
        QFETCH(double, horas);
        QFETCH(QString, mensaje);
        Sesion s;
        Tabla w;
        w.Empresa = QStringLiteral("ZOL");
        w.Cargar();
        frmEmpresasHorasKmPactadosAlta a;
        a.ParadaOrigen = origen ? w.cmbParadaOrigen->itemText(0) : QString();
        a.ParadaDestino = destino ? w.cmbParadaDestino->itemText(1) : QStringLiteral("999 Ninguna");
        a.SetCombosParadaOrigen(w.cmbParadaOrigen);
        a.SetCombosParadaDestino(w.cmbParadaDestino);
        a.fpHorasPactadas->SetValor(horas);
        a.Aceptar();
        QCOMPARE(Pruebas::TextosMostrados().last(), mensaje);
        QVERIFY(!a.HorasInsertadas && !a.KmInsertados);
    }

    void altaQueFallaAMitadQuedaAbiertaConLoQueSeGrabo()
    {
        Sesion s;
        s.Sql(QStringLiteral("CREATE TRIGGER KmNo BEFORE INSERT ON Empresas_Paradas_Km_Pactados BEGIN SELECT RAISE(ABORT, 'sin km'); END"));
        Tabla w;
        w.Empresa = QStringLiteral("ZOL");
        w.Cargar();
        frmEmpresasHorasKmPactadosAlta a;
        a.SetEmpresa(w.cmbEmpresas->currentText());
        a.EmpresaId = 1;
        a.UsuarioId = w.UsuarioId;
        a.ParadaOrigen = w.cmbParadaOrigen->itemText(0);
        a.ParadaDestino = w.cmbParadaDestino->itemText(1);
        a.SetCombosParadaOrigen(w.cmbParadaOrigen);
        a.SetCombosParadaDestino(w.cmbParadaDestino);
        a.fpHorasPactadas->SetValor(4.5);
        a.fpKmsPactados->SetValor(320);
        a.txtComentario->setText(QStringLiteral("Nuevo convenio"));
        a.show();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        a.Aceptar();
        QVERIFY(a.isVisible());
        QVERIFY(a.HorasInsertadas && !a.KmInsertados);
        QCOMPARE(a.fpHorasPactadas->Valor(), 0.0);
        QCOMPARE(s.Valor(QStringLiteral("SELECT count(*) || '/' || max(HorasPactados) FROM Empresas_Paradas_Horas_Pactadas WHERE Comentario = 'Nuevo convenio'")),
                 QStringLiteral("1/4.5"));
        // Once the fault is gone, a second accept sends only the kilometres.
        s.Sql(QStringLiteral("DROP TRIGGER KmNo"));
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        a.Aceptar();
        QVERIFY(!a.isVisible());
        QVERIFY(a.HorasInsertadas && a.KmInsertados);
        QCOMPARE(s.Valor(QStringLiteral("SELECT count(*) FROM Empresas_Paradas_Horas_Pactadas WHERE Comentario = 'Nuevo convenio'")), QStringLiteral("1"));
        QCOMPARE(s.Valor(QStringLiteral("SELECT count(*) FROM Empresas_Paradas_Km_Pactados WHERE Comentario = 'Nuevo convenio'")), QStringLiteral("1"));
    }

    void seleccionDeUnServicioGrabaLoElegido()
    {
        Sesion s;
        const QString id = ServicioConPactados(s);
        QVERIFY(!id.isEmpty());
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmServiciosHorasKmPactadosSeleccionar"), [](QWidget* v) {
            auto* w = static_cast<Selector*>(v);
            QVERIFY(!w->fraServicio2->isVisibleTo(w));
            vaSpread* g = w->grdHorasPactadas;
            QVERIFY(g->MaxRows() >= 1);
            g->SetText(Selector::kColSel, g->MaxRows(), QStringLiteral("1"));
            w->Tildar(g, g->MaxRows());
            QCOMPARE(w->Uno.txtHorasDespues->text(), QString::number(g->GetText(Selector::kColValor, g->MaxRows()).toDouble(), 'f', 2));
            QCOMPARE(w->Uno.txtKmDespues->text(), w->Uno.txtKmAntes->text());
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            w->cmdAceptarSimple->click();
        });
        auto* w = Ventana::Instancia<Selector>();
        w->ObtenerHorasKmPactados(id.toInt(), -1, false);
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("Se asignaron los nuevos valores de Horas/Km Pactados"));
        QCOMPARE(s.Valor(QStringLiteral("SELECT printf('%.2f', HorasPactadas) FROM Servicios WHERE ServicioId = ") + id),
                 s.Valor(QStringLiteral("SELECT printf('%.2f', max(HorasPactados)) FROM Empresas_Paradas_Horas_Pactadas h JOIN Servicios s"
                                        " ON s.ServicioId = %1 WHERE h.EmpresaId = 1 AND h.Anulado = 0 AND h.ParadaOrigen ="
                                        " (SELECT Parada FROM RecorridosParadas WHERE Recorrido = s.Recorrido ORDER BY Orden LIMIT 1)"
                                        " AND h.ParadaDestino = (SELECT Parada FROM RecorridosParadas WHERE Recorrido = s.Recorrido"
                                        " ORDER BY Orden DESC LIMIT 1)").arg(id)));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void seleccionRechazadaNoDiceExitoYNadaOfrecidoNoSeMuestra()
    {
        Sesion s(QStringLiteral("DESPACH"));
        s.QuitarDerecho(QStringLiteral("DESPACH"), QStringLiteral("Modificar HorasPactadas"));
        const QString id = ServicioConPactados(s);
        bool abierta = false;
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmServiciosHorasKmPactadosSeleccionar"), [&abierta](QWidget* v) {
            auto* w = static_cast<Selector*>(v);
            vaSpread* g = w->grKmPactados;
            g->SetText(Selector::kColSel, 1, QStringLiteral("1"));
            w->Tildar(g, 1);
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            w->Aceptar();
            abierta = w->isVisible();
            QVERIFY(!Pruebas::TextosMostrados().contains(QStringLiteral("Se asignaron los nuevos valores de Horas/Km Pactados")));
            w->close();
        });
        const QString antes = s.Valor(QStringLiteral("SELECT KmsPactados FROM Servicios WHERE ServicioId = ") + id);
        Ventana::Instancia<Selector>()->ObtenerHorasKmPactados(id.toInt(), -1, false);
        QVERIFY(abierta);
        QCOMPARE(s.Valor(QStringLiteral("SELECT KmsPactados FROM Servicios WHERE ServicioId = ") + id), antes);
        // A service with nothing offered: no window.
        const QString sinNada = s.Valor(QStringLiteral("SELECT ServicioId FROM Servicios WHERE Recorrido IS NULL LIMIT 1"));
        Plataforma::GanchoModal::Limpiar();
        Ventana::Instancia<Selector>()->ObtenerHorasKmPactados(sinNada.isEmpty() ? 999999 : sinNada.toInt(), -1, false);
        QVERIFY(!Plataforma::GanchoModal::Abiertas().contains(QStringLiteral("frmServiciosHorasKmPactadosSeleccionar")));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};
ZOLM_PRUEBA(PruebaHorasKmPactados)
#include "tst_HorasKmPactados.moc"
