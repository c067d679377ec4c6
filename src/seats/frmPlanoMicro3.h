#pragma once
// "Diseño de Planos de Asientos": the designer of a coach's seat map, one
// deck or two, each a grid of cells. A cell is empty, a numbered seat (its
// number coloured by its seat class), a fixture (stairs, toilet, door...) or
// painted with a colour of the user's; its kind is told by its back colour.
// Seats are typed, fixtures dragged from their list, cells moved between and
// within the decks or dropped on the waste bin, classes dragged onto seats or
// painted over blocks; three grid sizes.
//
// The opener sets Opcion ("A" add, "M" modify, "C" consult), Empresa (the
// company code), Distribucion (the map's code, to modify or consult),
// EsServicio (the map is used by services: seats cannot be typed, classes
// nor sizes changed) and optionally NombreEmpresa for the caption; calls
// Design (false: the map was not found, the window closed itself) and shows
// it modally. Exito is true after a save.

#include <QColor>
#include <QHash>
#include <QPoint>
#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "ui/Ventana.h"

class ComboQueRecarga;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class fpLongInteger;
class fpText;
class vaSpread;

class frmPlanoMicro3 : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Opcion MEMBER Opcion)
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString Distribucion MEMBER Distribucion)
    Q_PROPERTY(bool EsServicio MEMBER EsServicio)
    Q_PROPERTY(QString NombreEmpresa MEMBER NombreEmpresa)
    Q_PROPERTY(bool Exito READ ExitoGrabacion)
    Q_PROPERTY(bool conCombo MEMBER conCombo)
    Q_PROPERTY(bool ConTamanos READ ConTamanos WRITE SetConTamanos)
    Q_PROPERTY(bool ConColor READ ConColor WRITE SetConColor)
    Q_PROPERTY(bool AgregadosAnteriores READ AgregadosAnteriores WRITE SetAgregadosAnteriores)
public:
    explicit frmPlanoMicro3(QWidget* padre = nullptr);
    ~frmPlanoMicro3() override;

    QString Opcion;
    QString Empresa;
    QString Distribucion;
    bool EsServicio = false;
    QString NombreEmpresa;
    bool ExitoGrabacion() const { return m_exito; }
    // At Design: the company's seat maps offered in cboDistribucion; picking
    // one opens it for modifying.
    bool conCombo = false;

    // ---- options of the earlier designer
    // The three grid sizes offered (without them the decks keep the first
    // size and grow to the cells loaded).
    bool ConTamanos() const { return m_conTamanos; }
    void SetConTamanos(bool valor);
    // The colour swatch and "Aplicar Color" offered.
    bool ConColor() const { return m_conColor; }
    void SetConColor(bool valor);
    // The fixtures written with the earlier codes ("Bano", "Puer").
    bool AgregadosAnteriores() const { return m_agregadosAnteriores; }
    void SetAgregadosAnteriores(bool valor);

    // Prepares the window for Opcion and loads the map; false when the map
    // to modify or consult was not found (the window has closed itself).
    bool Design() override;

    // ---- cell kinds, by back colour (Windows colour numbers)
    static constexpr qint32 kColorVacia = 12632256;       // grey
    static constexpr qint32 kColorButaca = 16777088;      // light cyan
    static constexpr qint32 kColorAgregado = 255;         // red, reserved for fixtures
    enum class ClaseCelda { Vacia, Butaca, Agregado, Pintada };
    ClaseCelda ClaseDeCelda(const vaSpread* grilla, int col, int fila) const;
    // The seat class of a cell ("" none): kept per cell, beside its colour.
    QString CalidadDeCelda(const vaSpread* grilla, int col, int fila) const;

    void FormatoCeldaVacia(vaSpread* grilla, int fila, int col);
    void FormatoCeldaButaca(vaSpread* grilla, int fila, int col, qint32 colorLetra, const QString& calidad);
    void FormatoCeldaAgregado(vaSpread* grilla, int fila, int col);

    // A seat number's text: numeric, at most 3 characters, none of ".", ",",
    // "+" and "&", not above 999. A seat also needs a value above 0.
    static bool EsNumeroButaca(const QString& texto);
    // The seat number of a text, 0 when it is none.
    static int NumeroButaca(const QString& texto);

    // ---- grid sizes: 0 "Normal" 5 x 15, 1 "Intermedia" 7 x 24, 2 "Grande" 9 x 24
    struct Tamano {
        int columnas;
        int filas;
        double anchoColumna;   // characters of the grid font
        double altoFila;       // the seat-map units of clsDistribucion
    };
    static Tamano TamanoDe(int tamano);
    int TamanoActual() const { return m_tamano; }
    void DimensionarVentana(int tamano);
    // Applies the size to one deck; with conservar a deck whose cells reach
    // further keeps them (it grows instead), otherwise they are lost.
    void DimensionarGrilla(vaSpread* grilla, int tamano, bool conservar = false);

    // ---- classes
    void AplicarCalidadBloque(vaSpread* grilla, int col, int fila);
    void CambiarModoCalidad();

    // ---- checks and save
    bool Validar_Grilla(const vaSpread* grilla);
    int cantidad(const vaSpread* grilla) const;
    // numPiso1, numPiso2 and numAsientos from the seats drawn.
    void ContarAsientos();
    bool ValidarRepetidasEntrePisos();
    bool ValidarSinCalidad();
    bool GrabarButacas(const vaSpread* grilla, const QString& piso);
    bool VerificarUtilizada();
    bool ConfirmarUsos();

    // ---- opening and loading
    void Cargar_Plano();
    void CargarCalidades(const QString& empresa, const QString& codigo);
    void AplicarFormatoGrilla(vaSpread* grilla);
    void ElegirTamanoPlano();

    // The colour dialog, replaced by tests; no value when the user cancelled.
    static inline std::function<std::optional<QColor>(const QColor& inicial, QWidget* padre)> ElegirColor;

    // State of the window.
    bool ModoCalidad = false;
    bool CalidadesModificadas = false;
    qint32 ColorCalidadActual = 0;
    QString CalidadActual;        // code of the class being painted or dragged
    QString GrillaActiva;         // the deck grid that last lost the focus

    // Controls.
    QFrame* FrPrincipal;
    fpText* txtCodigo;
    QComboBox* cboDistribucion;
    fpText* txtDescripcion;
    fpText* txtComentario;
    QLineEdit* txtEmpresa;
    fpLongInteger* numPiso1;
    fpLongInteger* numPiso2;
    fpLongInteger* numAsientos;
    fpLongInteger* numMaximoParados;
    QCheckBox* chkAnulado;
    QCheckBox* chkDoble;
    QRadioButton* optNormal;
    QRadioButton* optIntermedia;
    QRadioButton* optGrande;
    QGroupBox* fraAlta;
    QGroupBox* fraBaja;
    vaSpread* sprPlanoAlta;
    vaSpread* sprPlanoBaja;
    vaSpread* grdAgregados;
    QGroupBox* fraCalidad;
    vaSpread* grdCalidades;
    QLabel* picBorrar;
    QFrame* fraColor;
    QPushButton* cmdColor;
    QPushButton* cmdAplicar;
    QPushButton* cmdAplicarCalidad;
    QPushButton* cmdAplicarTodo;
    QFrame* SSFrame1;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;
    QPushButton* cmdVolver;

    // Event handlers of the deck grids, the lists and the bin (public so
    // that tests can play a drop at a cell).
    void Grilla_Change(vaSpread* grilla, int col, int fila);
    void Grilla_KeyDown(vaSpread* grilla, int* codigo, int shift);
    void Grilla_MouseDown(vaSpread* grilla, int boton, int x, int y);
    void Grilla_DragDrop(vaSpread* destino, QWidget* origen, int x, int y);
    void Grilla_GotFocus(vaSpread* grilla);
    void grdAgregados_MouseDown(int boton, int x, int y);
    void grdCalidades_MouseDown(int boton, int x, int y);
    void grdCalidades_DblClick(int col, int fila);
    void picBorrar_DragDrop(QWidget* origen);

    void chkDoble_Click();
    void optTamano_Click(int tamano);
    void cmdColor_Click();
    void cmdAplicar_Click();
    void cmdAplicarTodo_Click();
    void cmdAceptar_Click();
    void txtCodigo_LostFocus();
    void cboDistribucion_Click(int indice);

protected:
    bool Form_Load() override;
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    // The window grows with its decks (the user cannot resize it): it stays on the screen.
    void resizeEvent(QResizeEvent* evento) override;

private:
    int Piso(const vaSpread* grilla) const { return grilla == sprPlanoAlta ? 0 : 1; }
    QString EmpresaCodigo() const;
    QString CodigoPlano() const;
    // The decks a check or a size change looks at: "A", and "B" when shown.
    QList<vaSpread*> PisosVisibles() const;
    // The read-only state with block selection of class painting, or normal editing.
    void ModoGrilla(vaSpread* grilla);
    static void QuitarCeldaActiva(vaSpread* grilla);
    // Makes a cell the active one; while editing it is not shown selected.
    void Activar(vaSpread* grilla, int col, int fila);
    static bool CeldaActiva(const vaSpread* grilla, int* col, int* fila);
    // The selected block when there is one of more than one cell.
    static bool Bloque(const vaSpread* grilla, int* col, int* fila, int* col2, int* fila2);
    static void ExtensionOcupada(const vaSpread* grilla, int* mayorFila, int* mayorColumna);
    void FocoCambiado(QWidget* viejo, QWidget* nuevo);
    void AplicarCalidadEnBloque(vaSpread* grilla, int col, int fila, int col2, int fila2);
    void EstadoBotonesColor(bool habilitados);
    bool CargarCabecera();
    void MostrarRechazoCabecera(int codigo);
    void MarcarTamano(int tamano);

    std::array<QHash<QPoint, QString>, 2> m_calidades;
    QColor m_colorMuestra;
    int m_tamano = 0;
    ComboQueRecarga* m_distribucion = nullptr;
    bool m_exito = false;
    bool m_disenado = false;
    bool m_conTamanos = true;
    bool m_conColor = true;
    bool m_agregadosAnteriores = false;
};
