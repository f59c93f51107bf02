/*
 * Reads the picture index in one pass of SAX events, without building a JSON tree. The Reader
 * keeps the keys of the open objects in keys_, and their number and names decide whether an object
 * is a sheet, a picture or a caption of the wanted language. Fields gather in sheet_ or picture_
 * until the record's object closes, when finishRecord checks them and stores the result. finish()
 * must come after the parse, and only once, as it moves the index out.
 */
#include "engine/PictureIndexReader.h"

#include <fmt/core.h>

#include <algorithm>

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace lantern {
namespace {

using Json = nlohmann::json;

/// Follows the file's objects by their keys: "sheets" and "pictures" hold records by name, and "captions"
/// holds such pictures by language.
class Reader : public nlohmann::json_sax<Json> {
public:
    explicit Reader(std::string_view language) : language_(language) {}

    PictureIndex finish() {
        if (!sawSheets_) throw std::runtime_error("it names no sheets");
        if (!sawPictures_) throw std::runtime_error("it names no pictures");
        // Captions are held apart until now because the file may list them before the pictures.
        // Coming last, they replace pictures of the same name when PictureCache fills its map.
        for (auto& caption : captions_)
            index_.pictures.push_back(std::move(caption));
        return std::move(index_);
    }

    bool start_object(std::size_t) override {
        // Judged before the new level is added, while keys_ still holds just the path to this
        // object. For a sheet that is "sheets" and its name, two keys; the level added next makes
        // three, which is what inRecord expects.
        if (record_ == Record::None) startRecord(recordStarting());
        keys_.emplace_back();
        return true;
    }

    bool key(string_t& key) override {
        keys_.back() = std::move(key);
        if (keys_.size() == 1 && keys_.back() == "sheets") sawSheets_ = true;
        if (keys_.size() == 1 && keys_.back() == "pictures") sawPictures_ = true;
        return true;
    }

    bool end_object() override {
        keys_.pop_back();
        // An object nested in a record closes at a greater depth and does not end it. After the
        // pop, keys_.back() is the record's name again.
        if (record_ != Record::None && keys_.size() == recordDepth()) finishRecord();
        return true;
    }

    bool start_array(std::size_t) override {
        // Numbers outside arrays are collected too, so each array has to start from an empty list.
        numbers_.clear();
        return true;
    }

    bool end_array() override {
        if (!inRecord()) return true;
        const std::string& field = keys_.back();
        // A wrong count of numbers throws here, while keys_ can still name the record at fault.
        if (field == "rect") picture_.rect = numbers<4>(field);
        if (field == "size") picture_.size = numbers<2>(field);
        if (field == "insets") picture_.insets = numbers<4>(field);
        note(field);
        return true;
    }

    bool string(string_t& value) override {
        if (!inRecord()) return true;
        const std::string& field = keys_.back();
        if (field == "file")
            sheet_.file = std::move(value);
        else if (field == "sheet")
            picture_.sheet = std::move(value);
        note(field);
        return true;
    }

    bool boolean(bool value) override {
        if (inRecord() && keys_.back() == "opaque") sheet_.opaque = value;
        return true;
    }

    bool number_integer(number_integer_t value) override { return number(double(value)); }
    bool number_unsigned(number_unsigned_t value) override { return number(double(value)); }
    bool number_float(number_float_t value, const string_t&) override { return number(value); }
    // A null is passed over without a note, so a required field that is null counts as lacking.
    bool null() override { return true; }
    bool binary(binary_t&) override { return true; }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
        // Throws instead of returning false, because readPictureIndex does not look at the result
        // of sax_parse.
        throw std::runtime_error(error.what());
    }

private:
    enum class Record { None, Sheet, Picture, Caption };

    /// What the object that starts holds, by the keys that lead to it.
    Record recordStarting() const {
        if (keys_.size() == 2 && keys_[0] == "sheets") return Record::Sheet;
        if (keys_.size() == 2 && keys_[0] == "pictures") return Record::Picture;
        // Captions lie one level deeper, under their language. Those of other languages never
        // become records, so their fields are skipped.
        if (keys_.size() == 3 && keys_[0] == "captions" && keys_[1] == language_) return Record::Caption;
        return Record::None;
    }

    // Clears what the record before left, so that no insets or opaque flag carries over.
    void startRecord(Record record) {
        record_ = record;
        sheet_ = {};
        picture_ = {};
        fields_ = {};
    }

    std::size_t recordDepth() const { return record_ == Record::Caption ? 3 : 2; }
    /// A field of a record, and not something deeper in it.
    bool inRecord() const { return record_ != Record::None && keys_.size() == recordDepth() + 1; }

    bool number(double value) {
        numbers_.push_back(value);
        return true;
    }

    template <std::size_t count>
    std::array<double, count> numbers(const std::string& field) const {
        // The name in the message sits at index 1 for sheets and pictures, and at index 2 for
        // captions.
        if (numbers_.size() != count)
            throw std::runtime_error(fmt::format("{} of {} holds {} numbers, not {}", field,
                                                 keys_[recordDepth() - 1], numbers_.size(), count));
        std::array<double, count> values{};
        std::copy(numbers_.begin(), numbers_.end(), values.begin());
        return values;
    }

    void note(const std::string& field) {
        if (field == "file") fields_.file = true;
        if (field == "sheet") fields_.sheet = true;
        if (field == "rect") fields_.rect = true;
        if (field == "size") fields_.size = true;
    }

    void finishRecord() {
        const std::string& name = keys_.back();
        if (record_ == Record::Sheet) {
            if (!fields_.file) throw std::runtime_error(fmt::format("sheet {} names no file", name));
            index_.sheets.emplace_back(name, std::move(sheet_));
        } else {
            // Insets may be absent, but a picture cannot be placed without these three.
            if (!fields_.sheet || !fields_.rect || !fields_.size)
                throw std::runtime_error(fmt::format("picture {} lacks its sheet, rect or size", name));
            auto& into = record_ == Record::Caption ? captions_ : index_.pictures;
            into.emplace_back(name, std::move(picture_));
        }
        // Until this is reset, start_object would take the next record for something nested in
        // this one.
        record_ = Record::None;
    }

    // Which required fields were given, since an absent rect could not be told from one of zeros.
    struct Fields {
        bool file = false;
        bool sheet = false;
        bool rect = false;
        bool size = false;
    };

    // A view, so the caller's text has to outlive the Reader.
    std::string_view language_;
    std::vector<std::string> keys_;  ///< The key of each object open, outermost first.
    Record record_ = Record::None;
    Fields fields_;
    PictureIndex::Sheet sheet_;
    PictureIndex::Picture picture_;
    std::vector<double> numbers_;
    std::vector<std::pair<std::string, PictureIndex::Picture>> captions_;
    bool sawSheets_ = false;
    bool sawPictures_ = false;
    PictureIndex index_;
};

}  // namespace

PictureIndex readPictureIndex(std::string_view text, std::string_view language) {
    Reader reader(language);
    Json::sax_parse(text, &reader);
    return reader.finish();
}

}  // namespace lantern
