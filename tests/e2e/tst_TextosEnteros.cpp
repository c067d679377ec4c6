// Every registered window as its callers open it on the demo database, on
// the 1366 x 768 screen: no text of its lists, labels, combos and fields is
// drawn cut while its pane, or the window within the screen, had room for
// it; nor after its own search. A text that cannot fit even so may be
// elided.
#include <QPushButton>

#include "Pruebas.h"
#include "PruebaConPrograma.h"
#include "SesionPrograma.h"
#include "TextosCortados.h"
#include "Usuario.h"
#include "VentanasDelRegistro.h"
#include "shell/frmMenuPrincipal.h"
#include "ui/Ventana.h"

namespace {
namespace tst_TextosEnterosInterno {

// The window's own search button, in sight and enabled.
QPushButton* BotonBuscar(const Ventana* v)
{
    for (QPushButton* b : v->findChildren<QPushButton*>())
        if (b->isVisible() && b->isEnabled() && b->window() == v && b->text().remove(u'&') == QLatin1String("Buscar"))
            return b;
    return nullptr;
}

} // namespace tst_TextosEnterosInterno
} // namespace

class PruebaTextosEnteros : public PruebaConPrograma {
    Q_OBJECT

private Q_SLOTS:
    void ningunTextoCortadoConLugar_data() { VentanasDelRegistro::Clases(); }
    void ningunTextoCortadoConLugar()
    {
        QFETCH(QString, clase);
        QString falta;
        std::unique_ptr<Ventana> v = VentanasDelRegistro::Abrir(clase, m_menu, m_sesion->Servidor, &falta);
        QVERIFY2(v, qPrintable(falta));
        if (!v->isVisible())
            QSKIP("Its load refuses to open without its caller's data");
        QVERIFY(Usuario::Mostrar(v.get()));
        QStringList fallas = TextosCortados::ConLugar(v.get());
        if (QPushButton* buscar = tst_TextosEnterosInterno::BotonBuscar(v.get()); buscar && fallas.isEmpty()) {
            QVERIFY(Usuario::Pulsar(buscar));
            if (v->isVisible())
                for (const QString& f : TextosCortados::ConLugar(v.get()))
                    fallas << QStringLiteral("after Buscar: ") + f;
        }
        QVERIFY2(fallas.isEmpty(), qPrintable(fallas.join(u'\n')));
        v->close();
    }
};
ZOLM_PRUEBA_EN_PARTES(PruebaTextosEnteros, 4)
#include "tst_TextosEnteros.moc"
