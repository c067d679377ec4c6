// The off-line service editors against a fresh demo database: the order of
// the checks of "Aceptar", creation with one and with several copies, the
// priced items' batch, a modification that moves the departure, and the
// copy of a service to several days.
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include "ClientePasajeros.h"
#include "Pruebas.h"
#include "passengers/offline/frmServiciosFueraLinea.h"
#include "passengers/offline/frmServiciosFueraLinea2.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/fpDoubleSingle.h"
#include "platform/fpLongInteger.h"
#include "platform/vaSpread.h"

namespace {

// The day of the trips the editor makes, three weeks ahead.
QDate Dia() { return RelojSistema::Hoy().addDays(20); }

std::unique_ptr<frmServiciosFueraLinea2> NuevoEditor()
{
    auto e = std::make_unique<frmServiciosFueraLinea2>();
    e->Empresa = QStringLiteral("ZOL");
    e->Fecha = Dia().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" 00:00");
    e->TipoOperacion = QStringLiteral("A");
    e->PermisoModificarClase = true;
    e->Cargar();
    return e;
}

void Elegir(CuadroCombo* c, int indice)
{
    c->setCurrentIndex(indice);
}

// A complete outbound and return, 08:00 to 14:00 and 16:00 to 22:00.
void Completar(frmServiciosFueraLinea2& e)
{
    Elegir(e.cmbOrigenIda, 1);
    Elegir(e.cmbDestinoIda, 2);
    Elegir(e.cmbOrigenVta, 2);
    Elegir(e.cmbDestinoVta, 1);
    for (fpDateTime* f : {e.fpFechaOrigen, e.fpFechaIdaDestino, e.fpFechaVueltaOrigen, e.fpFechaVueltaDestino})
        f->SetFecha(Dia());
    e.fpHoraOrigen->SetValue(QStringLiteral("08:00"));
    e.fpHoraIdaDestino->SetValue(QStringLiteral("14:00"));
    e.fpHoraVueltaOrigen->SetValue(QStringLiteral("16:00"));
    e.fpHoraVueltaDestino->SetValue(QStringLiteral("22:00"));
    e.fpDistanciaIda->SetValor(400);
    e.fpDistanciaVuelta->SetValor(400);
    for (int i = 0; i < e.cmbPlanoMicro->count(); ++i)
        if (!e.cmbPlanoMicro->itemText(i).trimmed().isEmpty()) {
            Elegir(e.cmbPlanoMicro, i);
            break;
        }
    e.txtCodigoAutorizacion->setText(QStringLiteral("AUT-77"));
}

void Vaciar(CuadroCombo* c)
{
    c->setCurrentIndex(-1);
    c->setEditText(QString());
}

int ServiciosFL(const ClientePasajeros& c)
{
    return c.Valor(QStringLiteral("SELECT count(*) FROM Servicios WHERE Estado = 'FL' AND Empresa = 'ZOL'")).toInt();
}

}  // namespace

class PruebaEditorFueraLinea : public QObject {
    Q_OBJECT
private slots:
    void validacion_data()
    {
        QTest::addColumn<int>("caso");
        QTest::addColumn<QString>("mensaje");
        const QString origen = QStringLiteral("Debe ingresar un origen válido");
        QTest::newRow("sin origen ni destino: el origen primero") << 0 << origen;
        QTest::newRow("sin destino") << 1 << QStringLiteral("Debe ingresar un Destino válido");
        QTest::newRow("sin origen de la vuelta") << 2 << origen;
        QTest::newRow("sin destino de la vuelta") << 3 << QStringLiteral("Debe ingresar un destino válido");
        QTest::newRow("vuelta sin hora, antes que la ida sin hora") << 4 << QStringLiteral("Debe ingresar una hora de destino válida");
        QTest::newRow("sin hora de origen") << 5 << QStringLiteral("Debe ingresar una hora de origen válida");
        QTest::newRow("sin plano") << 6 << QStringLiteral("Debe seleccionar un plano de micro válido");
        QTest::newRow("llegada antes de salir")
            << 7 << QStringLiteral("La fecha y hora de origen debe ser menor que la fecha y hora destino");
        QTest::newRow("vuelta antes de llegar")
            << 8 << QStringLiteral("La fecha y hora de destino de la ida debe ser menor que la fecha y hora origen de la vuelta");
        QTest::newRow("sin distancia de ida") << 9 << QStringLiteral("Debe ingresar la Distancia de Ida");
        QTest::newRow("sin distancia de vuelta") << 10 << QStringLiteral("Debe ingresar la Distancia de Vuelta");
        QTest::newRow("clase sin autorización") << 11 << QStringLiteral("Debe ingresar un Código de Autorización");
        QTest::newRow("completo") << 12 << QString();
    }
    void validacion()
    {
        QFETCH(int, caso);
        QFETCH(QString, mensaje);
        ClientePasajeros c;
        auto e = NuevoEditor();
        Completar(*e);
        QVERIFY(!e->cmbServicioClase->currentText().trimmed().isEmpty());
        switch (caso) {
        case 0:
            Vaciar(e->cmbOrigenIda);
            Vaciar(e->cmbDestinoIda);
            break;
        case 1:
            Vaciar(e->cmbDestinoIda);
            e->fpHoraOrigen->SetValue(QString());
            break;
        case 2:
            Vaciar(e->cmbOrigenVta);
            break;
        case 3:
            Vaciar(e->cmbDestinoVta);
            break;
        case 4:
            e->fpHoraVueltaOrigen->SetValue(QString());
            e->fpHoraOrigen->SetValue(QString());
            break;
        case 5:
            e->fpHoraOrigen->SetValue(QString());
            Vaciar(e->cmbPlanoMicro);
            break;
        case 6:
            Vaciar(e->cmbPlanoMicro);
            break;
        case 7:
            e->fpHoraIdaDestino->SetValue(QStringLiteral("07:00"));
            break;
        case 8:
            e->fpHoraVueltaOrigen->SetValue(QStringLiteral("13:00"));
            break;
        case 9:
            e->fpDistanciaIda->SetValor(0);
            e->txtCodigoAutorizacion->clear();
            break;
        case 10:
            e->fpDistanciaVuelta->SetValor(0);
            break;
        case 11:
            e->txtCodigoAutorizacion->clear();
            break;
        default:
            break;
        }
        QCOMPARE(e->ValidarDatos(), mensaje.isEmpty());
        QCOMPARE(Pruebas::TextosMostrados(), mensaje.isEmpty() ? QStringList() : QStringList{mensaje});
    }

    // Without the right to set the class its combo is disabled and empty.
    void claseSinPermiso()
    {
        ClientePasajeros c;
        auto e = std::make_unique<frmServiciosFueraLinea2>();
        e->Empresa = QStringLiteral("ZOL");
        e->Fecha = Dia().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" 00:00");
        e->PermisoModificarClase = false;
        QVERIFY(e->Cargar());
        QVERIFY(!e->cmbServicioClase->isEnabled());
        QVERIFY(e->cmbServicioClase->currentText().trimmed().isEmpty());
    }

    void crearConCopias_data()
    {
        QTest::addColumn<int>("copias");
        QTest::addColumn<QString>("pregunta");
        QTest::addColumn<QString>("aviso");
        QTest::newRow("una") << 1 << QStringLiteral("¿Desea crear un servicio fuera de línea con la información ingresada?")
                             << QStringLiteral("Se ha creado el servicio fuera de línea con código: ");
        QTest::newRow("tres") << 3 << QStringLiteral("¿Desea crear 3 servicios fuera de línea con la información ingresada?")
                              << QStringLiteral("Se han creado los servicios fuera de línea códigos: ");
    }
    void crearConCopias()
    {
        QFETCH(int, copias);
        QFETCH(QString, pregunta);
        QFETCH(QString, aviso);
        ClientePasajeros c;
        const int antes = ServiciosFL(c);
        const int itemsAntes = c.Valor(QStringLiteral("SELECT count(*) FROM ServiciosFueraLineaItems")).toInt();
        auto e = NuevoEditor();
        Completar(*e);
        e->fpCantCopias->SetValor(copias);
        e->AgregarFilasItems(1);
        e->grItems->SetText(e->ColumnaItem("Adicional"), 1, QStringLiteral("2 Servicio de catering"));
        e->ElegirItem(1);
        e->grItems->SetText(e->ColumnaItem("Cantidad"), 1, QStringLiteral("2"));
        QVERIFY(e->ValidarDatos());
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(e->GrabarServicio(false));
        const QStringList textos = Pruebas::TextosMostrados();
        QCOMPARE(textos.size(), 2);
        QCOMPARE(textos[0], pregunta);
        QVERIFY2(textos[1].startsWith(aviso), qPrintable(textos[1]));
        QCOMPARE(ServiciosFL(c), antes + copias);
        // Every copy carries the item and the record of its legs.
        QCOMPARE(c.Valor(QStringLiteral("SELECT count(*) FROM ServiciosFueraLineaItems")).toInt(), itemsAntes + copias);
        QCOMPARE(c.Valor(QStringLiteral("SELECT count(*) FROM ServiciosFueraLinea f JOIN Servicios s USING (ServicioId) "
                                        "WHERE s.Estado = 'FL' AND date(s.Fecha) = '%1' AND f.CodigoAutorizacion = 'AUT-77'")
                             .arg(Dia().toString(Qt::ISODate)))
                     .toInt(),
                 copias);
        QVERIFY(e->Exito);
    }

    void crearRechazadoNoGraba()
    {
        ClientePasajeros c;
        const int antes = ServiciosFL(c);
        auto e = NuevoEditor();
        Completar(*e);
        Plataforma::GanchoMensajes::Responder(vb::vbNo);
        QVERIFY(!e->GrabarServicio(false));
        QCOMPARE(ServiciosFL(c), antes);
    }

    // The clearing call goes first, always; amounts go without thousands.
    void loteDeItems()
    {
        ClientePasajeros c;
        auto e = NuevoEditor();
        const LoteLlamadas vacio = e->ArmarLoteItems(QStringLiteral("12/30/2026 08:00"));
        QCOMPARE(vacio.Cantidad(), 1);
        QVERIFY(vacio.Sql().contains(QLatin1String("Servicios_FueraLinea_Items_TmpDel")));
        e->AgregarFilasItems(2);
        e->grItems->SetText(e->ColumnaItem("Adicional"), 1, QStringLiteral("3 Guía turístico"));
        e->ElegirItem(1);
        e->grItems->SetText(e->ColumnaItem("Importe"), 1, QStringLiteral("1,234.50"));
        e->grItems->SetText(e->ColumnaItem("Cantidad"), 1, QStringLiteral("1"));
        const LoteLlamadas lote = e->ArmarLoteItems(QStringLiteral("12/30/2026 08:00"));
        QCOMPARE(lote.Cantidad(), 2);
        const QString sql = lote.Sql();
        QVERIFY(sql.indexOf(QLatin1String("Items_TmpDel")) < sql.indexOf(QLatin1String("Items_TmpIns")));
        QVERIFY2(sql.contains(QLatin1String("'3'")), qPrintable(sql));
        QVERIFY2(sql.contains(QLatin1String("'1234.5'")), qPrintable(sql));
        QVERIFY2(!sql.contains(QLatin1String("1,234")), qPrintable(sql));
    }

    // After a save that moved the departure the new one is the key.
    void modificarMueveLaSalida()
    {
        ClientePasajeros c;
        const QString id = c.Valor(QString(
            "SELECT s.ServicioId FROM Servicios s JOIN ServiciosFueraLineaFormatos f USING (ServicioId) WHERE s.Estado = 'FL' "
            "AND s.Empresa = 'ZOL' AND f.FormatoNuevo = '1' AND date(s.Fecha) > " + Pruebas::HoySql(2) + " ORDER BY s.Fecha LIMIT 1"));
        QVERIFY(!id.isEmpty());
        auto e = std::make_unique<frmServiciosFueraLinea2>();
        e->Empresa = QStringLiteral("ZOL");
        e->Servicio = c.Valor(QStringLiteral("SELECT Servicio FROM Servicios WHERE ServicioId = ") + id);
        e->Fecha = c.Valor(QStringLiteral("SELECT strftime('%d/%m/%Y %H:%M', Fecha) FROM Servicios WHERE ServicioId = ") + id);
        e->ServicioFueraLinea = true;
        e->TipoOperacion = QStringLiteral("M");
        e->PermisoModificarClase = true;
        QVERIFY(e->Cargar());
        QVERIFY(!e->cmbOrigenIda->currentText().trimmed().isEmpty());
        const QTime hora = e->fpHoraOrigen->Hora();
        e->fpHoraOrigen->SetValue(hora.addSecs(-3600).toString(QStringLiteral("HH:mm")));
        QVERIFY2(e->ValidarDatos(), qPrintable(Pruebas::TextosMostrados().join(u'|')));
        QVERIFY(e->GrabarServicio(true));
        const QString salida = c.Valor(QStringLiteral("SELECT strftime('%H:%M', Fecha) FROM Servicios WHERE ServicioId = ") + id);
        QCOMPARE(salida, hora.addSecs(-3600).toString(QStringLiteral("HH:mm")));
        // A second save finds the service by its new departure.
        e->txtContratante->setText(QStringLiteral("Club O'Higgins"));
        QVERIFY(e->GrabarServicio(true));
        QCOMPARE(c.Valor(QStringLiteral("SELECT Contratante FROM ServiciosFueraLinea WHERE ServicioId = ") + id),
                 QStringLiteral("Club O'Higgins"));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
    }

    // The old format: free-text places and the old save.
    void formatoViejo()
    {
        ClientePasajeros c;
        const QString id = c.Valor(QString(
            "SELECT s.ServicioId FROM Servicios s LEFT JOIN ServiciosFueraLineaFormatos f USING (ServicioId) WHERE s.Estado = 'FL' "
            "AND s.Empresa = 'ZOL' AND coalesce(f.FormatoNuevo, '0') = '0' AND date(s.Fecha) > " + Pruebas::HoySql(2) + " "
            "ORDER BY s.Fecha LIMIT 1"));
        QVERIFY(!id.isEmpty());
        auto e = std::make_unique<frmServiciosFueraLinea>();
        e->Empresa = QStringLiteral("ZOL");
        e->Servicio = c.Valor(QStringLiteral("SELECT Servicio FROM Servicios WHERE ServicioId = ") + id);
        e->Fecha = c.Valor(QStringLiteral("SELECT strftime('%d/%m/%Y %H:%M', Fecha) FROM Servicios WHERE ServicioId = ") + id);
        e->ServicioFueraLinea = true;
        e->PermisoModificarClase = true;
        QVERIFY(e->Cargar());
        QVERIFY2(e->ValidarDatos(), qPrintable(Pruebas::TextosMostrados().join(u'|')));
        e->txtPeajes->setText(QStringLiteral("A cargo del contratante"));
        QVERIFY(e->GrabarServicio(true));
        QCOMPARE(c.Valor(QStringLiteral("SELECT Peajes FROM ServiciosFueraLinea WHERE ServicioId = ") + id),
                 QStringLiteral("A cargo del contratante"));
    }
};
ZOLM_PRUEBA(PruebaEditorFueraLinea)

#include "tst_ServiciosFueraLinea.moc"
