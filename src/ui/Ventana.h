#pragma once
// The base of every window and dialog. It runs Form_Load once, before the
// first show (false refuses the show), then applies the user's permissions
// from the "Tag" properties and centres the window inside the screen's work
// area (shrunk to it when it is larger); it carries the key
// policies a window picks; it creates named controls in one line; and it
// keeps the default instance of a class (one live instance reached by class,
// made afresh after it is unloaded).
//
//   frmEjemplo::frmEjemplo(QWidget* padre) : Ventana(padre, "Ejemplo", "Ejemplos")
//   {
//       cmdAceptar = Control<QPushButton>("cmdAceptar", "&Aceptar", "Alta");
//       ...
//   }
//
// (src/ui/README.md shows a whole window file.)
// Callers set public properties, call Design where the window has one, show
// it with Plataforma::MostrarModal and read its results. Properties and
// results that other subsystems set or read by name are Q_PROPERTYs, so
// windows opened through RegistroVentanas are reached with Fijar and Leer.

#include <QDialog>
#include <QKeySequence>
#include <QList>
#include <QMargins>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <type_traits>

class ClsAplicacion;
class QPushButton;

class Ventana : public QDialog {
    Q_OBJECT
public:
    // Enter: on a button it presses it; elsewhere nothing but the default
    // button (Normal) or the next field (PasaAlSiguiente).
    enum class TeclaEnter { Normal, PasaAlSiguiente };
    // Escape: presses the window's cancel button, the shown and enabled one
    // captioned "Volver", "Cancelar" or "Cerrar" (a picture button by its
    // tooltip), when it has one (Cancela); left to the window's own key
    // handler (Nada: a window whose Part gives Escape another use, or whose
    // "Cerrar" closes something else than the window); or closes it
    // (Cierra). A control that uses the key (a combo's list, a grid's
    // search) keeps it.
    enum class TeclaEscape { Cancela, Nada, Cierra };
    // Alt+F4 where the desktop does not take it: closes the window (its
    // closeEvent decides) or does nothing.
    enum class TeclaAltF4 { Cierra, Nada };

    struct Comportamiento {
        bool Centrar = true;
        bool FijarTamano = false;  // the standard 9600 x 7200 twips
        bool AplicarPermisos = true;
        TeclaEnter Enter = TeclaEnter::Normal;
        TeclaEscape Escape = TeclaEscape::Cancela;
        TeclaAltF4 AltF4 = TeclaAltF4::Cierra;
    };

    ~Ventana() override;

    // Runs the load now unless it ran; false when it refused.
    bool Cargar();
    bool Cargada() const { return m_estado != Estado::SinCargar; }

    // What a window's callers call before showing it; the base has nothing to prepare.
    virtual bool Design() { return true; }

    // A property by name, for windows reached by class name: a Q_PROPERTY of
    // the window, or else a dynamic property.
    Ventana& Fijar(const char* nombre, const QVariant& valor);
    QVariant Leer(const char* nombre) const;

    // The window that opened this one, when it is a window of this kind.
    Ventana* Llamador() const;

    // The application object the window works with: the session's.
    ClsAplicacion* Aplicacion() const;

    // The button Escape presses: shown, enabled, captioned "Volver",
    // "Cancelar" or "Cerrar" (a picture button by its tooltip); null when the window has none.
    QPushButton* BotonCancelar() const;

    // Keeps the window inside the work area of its screen: no larger than
    // it (as far as the window's minimum size allows), its frame inside it.
    void AjustarAlArea();
    // Takes the whole work area of its screen, frame included: so it is
    // also when the user restores it from maximized.
    void OcuparArea();
    // The frame the window manager puts around it: the one it has, or before
    // the window is framed the title bar and borders the style draws.
    QMargins Marco() const;

    // Unload: hides the window; a default instance is forgotten and deleted.
    void Descargar();

    // The default instance of a class, made when none is alive.
    template <class T>
    static T* Instancia()
    {
        static_assert(std::is_base_of_v<Ventana, T>);
        if (auto* viva = InstanciaViva(T::staticMetaObject.className()))
            return static_cast<T*>(viva);
        T* nueva = new T;
        AdoptarInstancia(nueva, T::staticMetaObject.className());
        return nueva;
    }
    template <class T>
    static bool HayInstancia()
    {
        return InstanciaViva(T::staticMetaObject.className()) != nullptr;
    }
    static Ventana* InstanciaViva(const char* clase);
    // Makes a heap window the default instance of its class.
    static void AdoptarInstancia(Ventana* ventana, const char* clase);

    int exec() override;
    void setVisible(bool visible) override;

    // A command the window runs on a key it reads itself (its own key
    // table, beside its actions' shortcuts and its buttons' letters): the
    // key, wherever the focus is in the window but in the controls that keep
    // it for their own use, and the command's name.
    struct Atajo {
        QKeySequence Tecla;
        QString Comando;
        QList<const QWidget*> Salvo;
    };
    // The keys of that table the window answers now.
    virtual QList<Atajo> Atajos() const { return {}; }

Q_SIGNALS:
    // A command of Atajos() run by its key.
    void AtajoEjecutado(const QString& comando);

public:

protected:
    explicit Ventana(QWidget* padre, const QString& titulo = QString(), const QString& tag = QString(),
                     Qt::WindowFlags banderas = Qt::WindowFlags());

    // The window's load; false refuses the show (the window stays hidden).
    virtual bool Form_Load() { return true; }

    // A control of the window: its objectName, caption (text or title, when
    // the kind has one) and "Tag", with the window as parent. Buttons press
    // on Enter only when they have the focus or are the default button.
    template <class T>
    T* Control(const char* nombre, const QString& texto = QString(), const QString& tag = QString())
    {
        T* control = new T(this);
        control->setObjectName(QLatin1String(nombre));
        if (!texto.isEmpty()) {
            if constexpr (requires { control->setText(texto); })
                control->setText(texto);
            else if constexpr (requires { control->setTitle(texto); })
                control->setTitle(texto);
        }
        if (!tag.isEmpty())
            control->setProperty("Tag", tag);
        if constexpr (requires { control->setAutoDefault(false); })
            control->setAutoDefault(false);
        return control;
    }

    Comportamiento Opciones;

    // Whether a key the window reads itself (its key code and shift state)
    // is one the focused field edits its text with (Ctrl+A, Ctrl+C, Home,
    // Delete, ...: Plataforma::EsTeclaDelCampo): the window's own key
    // commands leave it to the field.
    bool TeclaDelCampo(int codigo, int shift) const;

    void keyPressEvent(QKeyEvent* evento) override;
    void keyReleaseEvent(QKeyEvent* evento) override;

private:
    enum class Estado { SinCargar, Cargada, Rehusada };
    Estado m_estado = Estado::SinCargar;
    bool m_enterPropio = false;   // an Enter went down in this window (its repeats are its own)
};
